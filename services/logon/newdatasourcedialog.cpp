#include "services/logon/newdatasourcedialog.h"

#include "engine/datasource/datasource.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/limitnote.h"
#include "platform/ui/messages.h"
#include "platform/ui/profile.h"
#include "records/user.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr ui::Text Caption = "New Data Source";
constexpr ui::Text FileCaption = "Database File";
constexpr ui::Text FileFilters = "Databases (*.db);;All Files (*)";
constexpr ui::Text PasswordsDiffer = "The two passwords are not the same.";
constexpr std::string_view Extension = ".db";
constexpr ui::Text AdministratorName = "Administrator";
constexpr ui::Text PasswordName = "Password";

} // namespace

KSNewDataSourceDialog::KSNewDataSourceDialog(QWidget* parent) : Dialog("newDataSourceDialog", Caption, parent)
{
    auto* locate = ui::Button("locate", "&Locate...", [this] { LocateFile(); });
    locate->setAutoDefault(false);
    m_file->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    // The administrator becomes the database's first user.
    ui::HoldToLimit(*m_administrator, KSUser::IdLimit, AdministratorName);
    for (QLineEdit* password : {m_password, m_confirmation})
        ui::HoldToLimit(*password, KSUser::PasswordLimit, PasswordName);

    SetContent(ui::Column{"A new, empty Korvane database is made in the file.\n"
                          "Its administrator is the first user, and adds the others.",
                          ui::Form{{"&Name:", m_name},
                                   {"&File:", ui::Row{ui::Grow(m_file), locate}},
                                   {"&Administrator:", m_administrator},
                                   {"&Password:", m_password},
                                   {"&Repeat Password:", m_confirmation}},
                          ui::Stretch});

    m_administrator->setText(qEnvironmentVariable("USER"));
    connect(m_name, &QLineEdit::textChanged, this, &KSNewDataSourceDialog::ProposeFile);
    for (QLineEdit* required : {m_name, m_file, m_administrator})
        connect(required, &QLineEdit::textChanged, this, &KSNewDataSourceDialog::EnableOk);
    EnableOk();
}

std::string KSNewDataSourceDialog::Name() const
{
    return ui::FromQt(m_name->text().trimmed());
}

std::string KSNewDataSourceDialog::Administrator() const
{
    return ui::FromQt(m_administrator->text().trimmed());
}

void KSNewDataSourceDialog::accept()
{
    if (m_password->text() != m_confirmation->text()) {
        ui::Warn(PasswordsDiffer);
        m_confirmation->selectAll();
        m_confirmation->setFocus();
        return;
    }
    try {
        const ui::WaitCursor wait;
        datasource::Create(Name(), ui::FromQt(m_file->text()),
                           {Administrator(), ui::FromQt(m_password->text())});
    } catch (const datasource::Error& error) {
        ui::ShowError(ui::ToQt(error.what()));
        return;
    }
    Dialog::accept();
}

/// The file follows the name until the user chooses another.
void KSNewDataSourceDialog::ProposeFile()
{
    if (m_file->text() != m_proposedFile)
        return;
    const auto file = ui::Profile::DataFolder() / (Name() + std::string(Extension));
    m_proposedFile = Name().empty() ? QString() : ui::ToQt(file.native());
    m_file->setText(m_proposedFile);
}

void KSNewDataSourceDialog::LocateFile()
{
    if (const auto file =
            ui::AskFileToSave("Databases", FileCaption, FileFilters, ui::FromQt(m_file->text()), Extension))
        m_file->setText(ui::ToQt(file->native()));
}

void KSNewDataSourceDialog::EnableOk()
{
    OkButton()->setEnabled(!Name().empty() && !m_file->text().isEmpty() && !Administrator().empty());
}
