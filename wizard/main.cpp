#include "desktop/framework/icons.h"
#include "platform/ui/application.h"
#include "wizard/texts.h"
#include "wizard/wizardapp.h"

int main(int argc, char** argv)
{
    const ui::Application application(argc, argv, "korsetup", KWText::Title, Icons::Wizard);
    KWWizardApp().Sheet().Run();
}
