#include "desktop/framework/app/activity.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/texts.h"

namespace {
int activities = 0;
}

KSActivity::KSActivity(const QString& status)
{
    ++activities;
    App().SetStatus(status);
}

KSActivity::~KSActivity()
{
    if (--activities == 0)
        App().SetStatus(AppTexts::Ready);
}
