#include "desktop/client/incident/incidentheader.h"

#include "desktop/client/incident/incidentdocument.h"
#include "desktop/client/incident/parts.h"
#include "desktop/client/incident/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/texts.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "records/incident.h"
#include "records/project.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

/// The items are only names, so one whose record is gone, or was never cached, can do no harm.
void ShowNames(QComboBox& box, QStringList names, const std::string& current)
{
    const QString selected = ui::ToQt(current);
    if (!selected.isEmpty() && !names.contains(selected))
        names.append(selected);
    box.clear();
    box.addItems(names);
    box.setCurrentIndex(selected.isEmpty() ? -1 : static_cast<int>(names.indexOf(selected)));
}

QStringList ProjectPaths()
{
    QStringList paths;
    for (const KSProject& project : App().Cache().Projects) {
        if (!(project.GetState() & RecordBit::Untouched))
            paths.append(ui::ToQt(project.Name));
    }
    paths.sort(Qt::CaseInsensitive);
    return paths;
}

QStringList VersionNames(const KSProject* project)
{
    QStringList names;
    if (project) {
        for (const KSVersion& version : project->GetVersions())
            names.append(ui::ToQt(version.VersionName));
    }
    return names;
}

QToolButton* StepButton(const char* name, const ui::Icon& icon, const QString& text,
                        std::function<void()> step)
{
    auto* button = ui::Make<QToolButton>(name);
    button->setIcon(icon);
    button->setText(text);
    button->setToolTip(text);
    button->setAutoRaise(true);
    QObject::connect(button, &QToolButton::clicked, button, std::move(step));
    return button;
}

} // namespace

KMIncidentHeader::KMIncidentHeader(KMIncidentDocument& document)
    : KMIncidentView(document),
      m_project(ui::ComboBox("project")),
      m_version(ui::ComboBox("version")),
      m_number(ui::ReadOnlyEdit("number"))
{
    QLineEdit* subject = ui::LineEdit("subject");
    Bind(subject, &KSIncident::Subject, IncidentTexts::Subject);

    QLineEdit* track = ui::LineEdit("track");
    KSTextValue trackName = KSValueOfField(*GetRecord(), &KSIncident::IncidentName, IncidentTexts::Name);
    trackName.limit = KSIncident::NameLimit;
    Bind(track, std::move(trackName));

    connect(m_project, &QComboBox::textActivated, this, [this](const QString& path) {
        ChooseProject(ui::FromQt(path));
        Reload(KSUpdate::Modified);
    });
    connect(m_version, &QComboBox::textActivated, this, [this](const QString& name) {
        ChooseVersion(ui::FromQt(name));
        Reload(KSUpdate::Modified);
    });

    using enum KMIncidentDocument::Direction;
    const ui::Row number{
        ui::Grow(m_number),
        StepButton("previous", Icons::Previous, IncidentTexts::Previous,
                   [&document] { document.Step(Previous); }),
        StepButton("next", Icons::Next, IncidentTexts::Next, [&document] { document.Step(Next); }),
    };
    number.layout->setSpacing(2);

    ui::Form{
        {"&Project:", m_project, "Incident:", number},
        {"Versio&n:", m_version, "Trac&k:", track},
        {"Su&bject:", subject},
    }
        .AttachTo(this);
    // Paths and subjects are long, numbers and track names short: the room that a window gains goes to the
    // former.
    static_cast<QGridLayout*>(layout())->setColumnStretch(3, 0);
    track->setMinimumWidth(track->fontMetrics().averageCharWidth() * static_cast<int>(KSIncident::NameLimit));
    setFocusProxy(subject);
}

void KMIncidentHeader::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    if (hint && hint->Type == KSEntity::Project)
        Reload(KSUpdate::Fetched);
    else
        KMIncidentView::OnUpdate(sender, code, hint);
}

void KMIncidentHeader::Show(KSIncident& incident, KSUpdate)
{
    ShowNames(*m_project, ProjectPaths(), incident.ProjectName);
    ShowNames(*m_version, VersionNames(incident.GetProject()), incident.VersionName);
    m_number->setText(incident.IncidentID == NullInt ? QString(Texts::New)
                                                     : QString::number(incident.IncidentID));
}

void KMIncidentHeader::ChooseProject(const std::string& path)
{
    const KSRef<KSProject> project = App().Cache().Projects.FindByName(path);
    if (!project || !GetRecord() || project == GetRecord()->GetProject())
        return;
    if (!App().FetchParts(*project, KSProject::Part::Versions) || !project || !GetRecord())
        return;

    KSIncident& incident = *GetRecord();
    if (!project->Lead.empty() && (!incident.IsStored() || incident.AssignID.empty()))
        incident.AssignID = project->Lead;
    SetModified(RowAndHistory);
    KSPlaceIncident(incident, *project, incident.VersionName);
}

void KMIncidentHeader::ChooseVersion(const std::string& name)
{
    KSIncident* incident = GetRecord();
    const KSProject* project = incident ? incident->GetProject() : nullptr;
    KSVersion* version = project ? project->GetVersions().FindByName(name) : nullptr;
    if (!version || version == incident->GetVersion())
        return;
    incident->SetVersion(*version);
    AnnounceChange(RowAndHistory);
}
