#include "wizard/wizardapp.h"

#include "desktop/errors/databasemessage.h"
#include "desktop/errors/waitdialog.h"

KWWizardApp::KWWizardApp()
{
    InstallDatabaseMessageHandler();
    InstallWaitDialog();
    m_model.Initialise();
    m_model.Kind = KWModelKind::Example;
    m_sheet.emplace(m_model);
}

KWWizardApp::~KWWizardApp()
{
    RemoveWaitDialog();
    RemoveDatabaseMessageHandler();
}
