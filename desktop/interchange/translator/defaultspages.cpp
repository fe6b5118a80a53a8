#include "desktop/interchange/translator/defaultspages.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/dialogs/recordnames.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/limitnote.h"
#include "records/project.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using O = KSTranslateOptions;

constexpr ui::Text DefaultVersion = "Default Version";

/// An empty entry, which stands for no default, and the records' names in order.
QStringList NamesOf(const KSRecordList& records)
{
    return QStringList{QString()} + KSSortedNamesOf(records);
}

QStringList Parameters(int kind)
{
    return NamesOf(*App().Cache().Configuration.GetParameters(kind));
}

void Select(QComboBox& box, const QString& text)
{
    box.setCurrentIndex(box.findText(text, Qt::MatchFixedString));
}

} // namespace

QComboBox* KSTranslateDefaults::ChoiceBox(const char* name, Default choice, const QStringList& values)
{
    QComboBox* box = ui::ComboBox(name);
    box->addItems(values);
    m_boxes.emplace_back(box, choice);
    return box;
}

void KSTranslateDefaults::Load()
{
    for (const auto& [box, choice] : m_boxes)
        Select(*box, ui::ToQt(Options().*choice));
}

void KSTranslateDefaults::Store()
{
    for (const auto& [box, choice] : m_boxes)
        Options().*choice = ui::FromQt(box->currentText());
}

KSTranslateContactDefaults::KSTranslateContactDefaults(KSTranslateOptions& options)
    : KSTranslateDefaults(options)
{
    ui::Column{
        ui::Form{{"Contact &Type:",
                  ChoiceBox("contactType", &O::DefaultContactType, Parameters(ParameterKind::ContactType))}},
        ui::Stretch,
    }
        .AttachTo(this);
}

KSTranslateIncidentDefaults::KSTranslateIncidentDefaults(KSTranslateOptions& options)
    : KSTranslateDefaults(options),
      m_project(ChoiceBox("project", &O::DefaultProject, NamesOf(App().Cache().Projects))),
      m_version(ChoiceBox("version", &O::DefaultVersion, {})),
      m_date(ui::LineEdit("date"))
{
    ui::Column{
        ui::Form{
            {"&Project:", m_project},
            {"&Version:", m_version},
            {"&Status:", ChoiceBox("status", &O::DefaultStatus, Parameters(ParameterKind::Status)),
             "S&everity:", ChoiceBox("severity", &O::DefaultSeverity, Parameters(ParameterKind::Severity))},
            {"P&riority:", ChoiceBox("priority", &O::DefaultPriority, Parameters(ParameterKind::Priority)),
             "&Category:", ChoiceBox("category", &O::DefaultCategory, Parameters(ParameterKind::Category))},
            {"&UserID:", ChoiceBox("user", &O::DefaultUser, NamesOf(App().Cache().Users)), "&Date:", m_date},
        },
        ui::Stretch,
    }
        .AttachTo(this);
    connect(m_project, &QComboBox::currentIndexChanged, this, &KSTranslateIncidentDefaults::ListVersions);
}

void KSTranslateIncidentDefaults::ListVersions()
{
    const QString chosen = m_version->currentText();
    m_version->clear();
    const KSRef<KSProject> project = App().Cache().Projects.FindByName(ui::FromQt(m_project->currentText()));
    if (project && App().FetchParts(*project, KSProject::Part::Versions) && project)
        m_version->addItems(NamesOf(project->GetVersions()));
    Select(*m_version, chosen.isEmpty() ? ui::ToQt(Options().DefaultVersion) : chosen);
}

void KSTranslateIncidentDefaults::Load()
{
    KSTranslateDefaults::Load();
    m_date->setText(ui::ToQt(KSDateTime::FormatTime(Options().DefaultDate)));
}

void KSTranslateIncidentDefaults::Store()
{
    KSTranslateDefaults::Store();
    Options().DefaultDate = KSDateTime::Parse(ui::FromQt(m_date->text()));
}

KSTranslateProjectDefaults::KSTranslateProjectDefaults(KSTranslateOptions& options)
    : KSTranslateDefaults(options),
      m_version(ui::LineEdit("version")),
      m_versionLimit(ui::HoldToLimit(*m_version, KSVersion::NameLimit, DefaultVersion))
{
    ui::Column{
        ui::Form{{"&Lead:", ChoiceBox("lead", &O::DefaultUser, NamesOf(App().Cache().Users))},
                 {"&Account:", ChoiceBox("account", &O::DefaultAccount, NamesOf(App().Cache().Accounts))},
                 {"&Version:", m_version}},
        ui::Stretch,
    }
        .AttachTo(this);
}

void KSTranslateProjectDefaults::Load()
{
    KSTranslateDefaults::Load();
    m_versionLimit.Admit([this] { m_version->setText(ui::ToQt(Options().DefaultVersion)); });
}

void KSTranslateProjectDefaults::Store()
{
    KSTranslateDefaults::Store();
    Options().DefaultVersion = ui::FromQt(m_version->text());
}
