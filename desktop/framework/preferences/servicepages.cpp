#include "desktop/framework/preferences/servicepages.h"

#include "desktop/framework/settings/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/filechoice.h"
#include "services/sourcecontrol/sourcecontrol.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

constexpr long long LongestInterval = std::chrono::seconds(std::chrono::weeks(1)).count();

/// A text that is no number counts as 0, and one that overflows as the largest number.
int IntervalFrom(const QString& text)
{
    return static_cast<int>(std::clamp(std::strtoll(text.toUtf8(), nullptr, 10), 1LL, LongestInterval));
}

} // namespace

KSSystemPPage::KSSystemPPage(KSSettings& settings)
    : KSPreferencePage("notificationPage", "Notification", settings)
{
    int& notify = settings.Notify;
    OnSave([&notify] { notify = 0; });
    ui::Column{
        ui::Group("Options",
                  ui::Column{
                      BindBit(ui::CheckBox("self", "&Self Notification"), notify, KSNotifyOption::Self),
                      BindBit(ui::CheckBox("beep", "&Beep"), notify, KSNotifyOption::Beep),
                      BindBit(ui::CheckBox("popup", "&Popup Message"), notify, KSNotifyOption::Popup),
                  }),
        ui::Form{{"&Interval:", ui::Row{BindInterval(), "secs", ui::Stretch}}},
        ui::Stretch,
    }
        .AttachTo(this);
}

QLineEdit* KSSystemPPage::BindInterval()
{
    QLineEdit* edit = ui::LineEdit("interval");
    edit->setText(QString::number(m_settings.NotifyInterval));
    edit->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
    connect(edit, &QLineEdit::textEdited, this, &KSSystemPPage::OnEditChange);
    OnSave([this, edit] {
        m_settings.NotifyInterval = IntervalFrom(edit->text());
        edit->setText(QString::number(m_settings.NotifyInterval));
    });
    return edit;
}

KSIntegrationPPage::KSIntegrationPPage(KSSettings& settings)
    : KSPreferencePage("integrationPage", "Integration", settings),
      m_sourceDirectory(BindText(ui::LineEdit("source"), settings.SourceControl.Directory))
{
    const auto directory = [this](const char* name, std::string& setting, const QString& caption,
                                  const QString& fileToFind = {}) {
        return WithLocateButton(BindText(ui::LineEdit(name), setting), caption, fileToFind);
    };
    KSMailSettings& documents = settings.Documents;
    KSMailSettings& source = settings.SourceControl;
    ui::Column{
        ui::Group("Documents Manager",
                  ui::Form{
                      {"&Directory:", directory("documents", documents.Directory, "Documents Directory")},
                      {"&Temp:", directory("temporary", documents.WorkingDirectory, "Temporary Directory")},
                  }),
        ui::Group("Reports", ui::Form{{"Di&rectory:", directory("reports", settings.Reports.Directory,
                                                                "Reports Directory")}}),
        ui::Group(
            "Source Code Control",
            ui::Form{
                {"D&irectory:", WithLocateButton(m_sourceDirectory, "SCCS Directory", KVServerFileName)},
                {"&User ID:", BindText(ui::LineEdit("sourceUser"), source.UserID),
                 "&Password:", BindText(ui::PasswordEdit("sourcePassword"), source.Password)},
            }),
        ui::Stretch,
    }
        .AttachTo(this);
}

bool KSIntegrationPPage::Validate()
{
    // Source control reads the directory's SRCSAFE.INI.
    const std::filesystem::path directory = ui::FromQt(m_sourceDirectory->text());
    if (directory.empty() || ui::MayOpen(directory / KVServerFileName))
        return true;
    m_sourceDirectory->setFocus();
    return false;
}

KSMailPPage::KSMailPPage(KSSettings& settings) : KSPreferencePage("mailPage", "Mail", settings)
{
    KSMailSettings& mail = settings.Mail;
    OnSave([&mail] { mail.Options = 0; });
    ui::Column{
        ui::Form{{"&User ID:", BindText(ui::LineEdit("mailUser"), mail.UserID)},
                 {"&Password:", BindText(ui::PasswordEdit("mailPassword"), mail.Password)}},
        ui::Group(
            "Include",
            ui::Column{
                BindBit(ui::CheckBox("definition", "&Definition"), mail.Options, KSMailOption::Definition),
                BindBit(ui::CheckBox("attachments", "A&ttachments"), mail.Options, KSMailOption::Attachments),
                BindBit(ui::CheckBox("copies", "CC: Co&ntacts"), mail.Options, KSMailOption::Contacts),
            }),
        ui::Stretch,
    }
        .AttachTo(this);
}
