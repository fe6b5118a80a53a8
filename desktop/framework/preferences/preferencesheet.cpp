#include "desktop/framework/preferences/preferencesheet.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/preferences/defaultspage.h"
#include "desktop/framework/preferences/filterspage.h"
#include "desktop/framework/preferences/servicepages.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/controls.h"
#include "services/sourcecontrol/sourcecontrol.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

int startPage = 0;

} // namespace

KSPreferencePSheet::KSPreferencePSheet(KSSettings& copy, QWidget* parent)
    : Dialog("preferences", "Preferences", parent),
      m_settings(copy),
      m_tabs(ui::Make<QTabWidget>("pages")),
      m_pages{new KSDefaultsPPage(copy), new KSSystemPPage(copy), new KSIntegrationPPage(copy),
              new KSMailPPage(copy), new KSSQLPPage(copy)}
{
    for (KSPreferencePage* page : m_pages) {
        m_tabs->addTab(page, page->windowTitle());
        connect(page, &KSPreferencePage::Changed, this, [this] { ApplyButton().setEnabled(true); });
    }
    m_tabs->setCurrentIndex(startPage);

    SetContent(m_tabs, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    resize(fontMetrics().averageCharWidth() * 92, sizeHint().height()); // room for paths
    SetHelpTopic("preferences");
    ApplyButton().setEnabled(false);
    connect(&ApplyButton(), &QPushButton::clicked, this, &KSPreferencePSheet::OnApplyNow);
}

void KSPreferencePSheet::accept()
{
    if (ApplyButton().isEnabled() && !OnApplyNow())
        return;
    startPage = m_tabs->currentIndex();
    Dialog::accept();
}

bool KSPreferencePSheet::OnApplyNow()
{
    for (KSPreferencePage* page : m_pages) {
        if (!page->IsModified())
            continue;
        if (!page->Validate()) {
            m_tabs->setCurrentWidget(page);
            return false;
        }
        page->Save();
    }
    m_settings.WriteDatasource(App().Session().Datasource());
    m_settings.SystemLogon.Write();
    ApplyButton().setEnabled(false);
    return true;
}

QPushButton& KSPreferencePSheet::ApplyButton() const
{
    return *ButtonBox().button(QDialogButtonBox::Apply);
}

void KSEditPreferences(const std::vector<KSQueryPtr>& inUse)
{
    KSSettings& settings = App().Settings();
    KSSettings copy = settings;
    if (!KSPreferencePSheet(copy).Run())
        return;

    // Source control reads its settings at its logon, which the next command that needs it makes again.
    if (copy.SourceControl != settings.SourceControl && KVIsLogon())
        DisplayErrorMessage(KVLogoff());

    settings.Apply(copy);
    for (const KSQueryPtr& query : inUse)
        settings.Templates.Keep(query);

    App().ApplyServiceSettings();
    App().BroadcastUpdate(nullptr, KSUpdate::Refresh, nullptr);
}
