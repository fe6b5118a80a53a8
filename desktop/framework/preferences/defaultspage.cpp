#include "desktop/framework/preferences/defaultspage.h"

#include "desktop/framework/dialogs/parametercombobox.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/limitnote.h"
#include "platform/ui/messages.h"
#include "records/configuration.h"
#include "records/project.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr ui::Text NeedsProjectName = "Please enter a default name for projects.";
constexpr ui::Text DefaultProject = "Default Project";
constexpr ui::Text DefaultVersion = "Default Version";

} // namespace

KSDefaultsPPage::KSDefaultsPPage(KSSettings& settings)
    : KSPreferencePage("defaultsPage", "Defaults", settings), m_project(ui::LineEdit("project"))
{
    ui::Column{
        ui::Row{ui::Grow(ui::Group("Options", Options())), ui::Grow(ui::Group("Logon", SystemLogon()))},
        ui::Group("Incidents", Incidents()), ui::Group("Projects", Projects()), ui::Stretch}
        .AttachTo(this);
}

bool KSDefaultsPPage::Validate()
{
    if (!m_project->text().trimmed().isEmpty())
        return true;
    ui::Warn(NeedsProjectName);
    m_project->setFocus();
    return false;
}

ui::Item KSDefaultsPPage::Options()
{
    int& prompts = m_settings.Prompts;
    OnSave([&prompts] { prompts = KSPrompt::OnMissingInfo; });
    return ui::Column{
        BindBit(ui::CheckBox("promptOnClose", "Prompt on document c&lose"), prompts, KSPrompt::OnClose),
        BindBit(ui::CheckBox("promptOnDelete", "Prompt on &delete"), prompts, KSPrompt::OnDelete),
        BindBit(ui::CheckBox("fetchDetail", "Always &fetch detail information"), prompts,
                KSPrompt::FetchDetail),
    };
}

ui::Item KSDefaultsPPage::SystemLogon()
{
    KSSystemLogon& logon = m_settings.SystemLogon;
    OnSave([&logon] { logon.Options = 0; });
    QCheckBox* use =
        BindBit(ui::CheckBox("useSystemLogon", "Use S&ystem Logon"), logon.Options, KSSystemLogon::Use);
    QLineEdit* user = BindText(ui::LineEdit("systemUser"), logon.UserID);
    QLineEdit* password = BindText(ui::PasswordEdit("systemPassword"), logon.Password);
    for (QLineEdit* edit : {user, password}) {
        edit->setEnabled(use->isChecked());
        connect(use, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }
    return ui::Form{{use}, {"&UserID:", user}, {"Pass&word:", password}};
}

ui::Item KSDefaultsPPage::Incidents()
{
    return ui::Form{
        {"&Status:", BindParameter("status", ParameterKind::Status, m_settings.DefStatus),
         "&Priority:", BindParameter("priority", ParameterKind::Priority, m_settings.DefPriority)},
        {"S&everity:", BindParameter("severity", ParameterKind::Severity, m_settings.DefSeverity),
         "Cate&gory:", BindParameter("category", ParameterKind::Category, m_settings.DefIncident)},
    };
}

/// The default project is a path; the default version names the first version of a new project.
ui::Item KSDefaultsPPage::Projects()
{
    QLineEdit* version = ui::LineEdit("version");
    ui::HoldToLimit(*BindText(m_project, m_settings.DefProject), KSProject::PathLimit, DefaultProject);
    ui::HoldToLimit(*BindText(version, m_settings.DefVersion), KSVersion::NameLimit, DefaultVersion);
    return ui::Form{{"&Name:", m_project, "&Version:", version}};
}

QWidget* KSDefaultsPPage::BindParameter(const char* name, int kind, std::string& setting)
{
    auto* box = ui::Make<KSParameterComboBox>(name);
    box->Fill(kind);
    box->insertItem(0, {}); // for no default at all
    box->setCurrentIndex(std::max(box->findText(ui::ToQt(setting)), 0));

    connect(box, &QComboBox::currentIndexChanged, this, &KSDefaultsPPage::OnEditChange);
    OnSave([box, &setting] { setting = ui::FromQt(box->currentText()); });
    return box;
}
