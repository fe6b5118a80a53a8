#include "wizard/wizardapp.h"

#include "desktop/errors/databasemessage.h"

KWWizardApp::KWWizardApp()
{
    InstallDatabaseMessageHandler();
    m_model.Initialise();
    m_model.Kind = KWModelKind::Example;
    m_sheet.emplace(m_model);
}

KWWizardApp::~KWWizardApp()
{
    RemoveDatabaseMessageHandler();
}
