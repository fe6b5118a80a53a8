#include "wizard/pages/sourcecontrolpage.h"

#include "desktop/errors/errordisplay.h"
#include "desktop/framework/folders/changefolderdialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/filechoice.h"
#include "services/sourcecontrol/sourcecontrol.h"
#include "wizard/texts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

KWSourceControlPage::KWSourceControlPage(KWWizardModel& model)
    : KWWizardPage("sourceControlPage", model),
      m_directory(ui::LineEdit("directory")),
      m_user(ui::LineEdit("sourceUser")),
      m_password(ui::PasswordEdit("sourcePassword")),
      m_importUsers(ui::CheckBox("importUsers", "&Import user list"))
{
    SetContent(
        "Source Control",
        "The repository's folders become projects and its tags become versions. The server directory is "
        "the one that holds SRCSAFE.INI.",
        ui::Form{
            {"&Directory:", ui::Row{m_directory, ui::Button("locate", "&Locate...", [this] { Locate(); })}},
            {"&UserID:", m_user},
            {"&Password:", m_password},
            {ui::Stretch, m_importUsers},
        });
    m_directory->setText(ui::ToQt(model.SourceDirectory));
    m_user->setText(ui::ToQt(model.SourceUserID));
    m_password->setText(ui::ToQt(model.SourcePassword));
    m_importUsers->setChecked(model.ImportUsers);
}

void KWSourceControlPage::Save()
{
    m_model.SourceDirectory = ui::FromQt(m_directory->text());
    m_model.SourceUserID = ui::FromQt(m_user->text());
    m_model.SourcePassword = ui::FromQt(m_password->text());
    m_model.ImportUsers = m_importUsers->isChecked();
}

bool KWSourceControlPage::Accept()
{
    const auto refuseAt = [](QWidget* control) {
        control->setFocus();
        return false;
    };
    if (m_model.ImportUsers && !ConfirmAddingUsers())
        return refuseAt(m_importUsers);
    // The library reads the directory's SRCSAFE.INI.
    const std::filesystem::path directory = m_model.SourceDirectory;
    if (!directory.empty() && !ui::MayOpen(directory / KVServerFileName))
        return refuseAt(m_directory);
    // A server file that another one includes is found by the library only.
    if (const core::RefusalsTold told;
        !DisplayErrorMessage(KVSetServer(m_model.SourceDirectory.c_str()), told))
        return refuseAt(m_directory);

    KSLogonBlock logon({}, m_model.SourceUserID, m_model.SourcePassword);
    logon.ownerWindow = window();
    const core::RefusalsTold told;
    return DisplayErrorMessage(KVLogon(&logon), told) || refuseAt(m_user);
}

void KWSourceControlPage::Locate()
{
    KSLocateFolder(*m_directory, KWText::SourceControlDirectory, KVServerFileName);
}
