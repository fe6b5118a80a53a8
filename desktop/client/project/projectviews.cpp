#include "desktop/client/project/projectviews.h"

#include "desktop/client/project/projectdocument.h"
#include "desktop/client/project/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/dialogs/parametercombobox.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/operations/projectpaths.h"
#include "platform/ui/controls.h"
#include "records/account.h"
#include "records/project.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

using Part = KSProject::Part;

namespace {

constexpr int LeadWidth = 24;

} // namespace

KMProjectHeader::KMProjectHeader(KMDocument& document)
    : KMProjectView(document, RecordBit::Row | Part::Account),
      m_lead(ui::ComboBox("lead")),
      m_account(ui::ReadOnlyEdit("account"))
{
    QLineEdit* name = ui::LineEdit("name");
    Bind(name, {
                   .name = ProjectTexts::Name,
                   .limit = KSProject::PathLimit,
                   .read = [this](const KSRecord&) { return GetRecord()->GetName(); },
                   .write = [this](KSRecord&,
                                   const std::string& text) { return KSRenameProject(*GetRecord(), text); },
                   .limitFor =
                       [](const KSRecord& project) {
                           return KSRoomForName(static_cast<const KSProject&>(project));
                       },
               });
    BindChoice(m_lead, &KSProject::Lead);

    ui::Form{
        {"&Project:", name},
        {"Account:", m_account, "&Lead:", m_lead},
    }
        .AttachTo(this);
    // A user's name is short; the room that a window gains goes to the name and the account.
    static_cast<QGridLayout*>(layout())->setColumnStretch(3, 0);
    m_lead->setMinimumWidth(m_lead->fontMetrics().averageCharWidth() * LeadWidth);
    setFocusProxy(name);
}

void KMProjectHeader::Show(KSProject& project, KSUpdate code)
{
    if (code == KSUpdate::General || code == KSUpdate::Refresh)
        KSFillWithUsers(*m_lead);
    m_account->setText(ui::ToQt(project.AccountCode));
}

KMProjectVersionView::KMProjectVersionView(KMProjectDocument& document)
    : KMButtonPage(document, Part::Versions), m_list(ui::Make<KSVersionNodeList>("versions"))
{
    const auto deleteSelection = [this, &document] {
        KSRecordList selected;
        m_list->GetSelectedRecords(selected);
        if (!selected.IsEmpty())
            document.DeleteVersions(selected);
    };
    Handle(Cmd::DeleteVersions, deleteSelection).When([this] { return m_list->HasSelection(); });
    m_list->SetDeleteAction(deleteSelection);
    m_list->setDragDropMode(QAbstractItemView::NoDragDrop); // A drop is meant for the project.
    connect(m_list, &KSNodeList::SelectionChanged, this, &KMProjectVersionView::EnableButtons);

    SetContent(m_list);
    AddButton("new", "&New...", Cmd::NewVersion);
    AddButton("delete", "Dele&te", Cmd::DeleteVersions);
}

void KMProjectVersionView::Load(KSRecord& record, KSUpdate)
{
    m_list->ShowRecords(static_cast<KSProject&>(record).GetVersions());
    EnableButtons();
}

KMProjectAccountView::KMProjectAccountView(KMProjectDocument& document)
    : KMButtonPage(document, Part::Account),
      m_name(ui::ReadOnlyEdit("accountName")),
      m_code(ui::ReadOnlyEdit("accountCode")),
      m_representative(ui::ReadOnlyEdit("accountRep"))
{
    const auto hasAccount = [this] { return Account() != nullptr; };
    Handle(Cmd::DetachAccount, [&document] { document.DetachAccount(); }).When(hasAccount);
    Handle(Cmd::LaunchAccount, [this] { App().OpenRecordDocument(*Account()); }).When(hasAccount);

    SetContent(
        ui::Column{ui::Form{{"Name:", m_name}, {"Code:", m_code}, {"Rep:", m_representative}}, ui::Stretch});
    AddButton("attach", "A&ttach...", Cmd::AttachAccount);
    AddButton("detach", "Deta&ch", Cmd::DetachAccount);
    AddButton("launch", "&Launch", Cmd::LaunchAccount);
}

KSAccount* KMProjectAccountView::Account() const
{
    return GetRecord() ? static_cast<KSProject*>(GetRecord())->GetAccount() : nullptr;
}

void KMProjectAccountView::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    if (hint && hint->Type == KSEntity::Account)
        Reload(code);
    else
        KMButtonPage::OnUpdate(sender, code, hint);
}

void KMProjectAccountView::Load(KSRecord&, KSUpdate)
{
    const KSAccount none;
    const KSAccount& account = Account() ? *Account() : none;
    m_name->setText(ui::ToQt(account.Name));
    m_code->setText(ui::ToQt(account.Code));
    m_representative->setText(ui::ToQt(account.UserID));
    EnableButtons();
}

KMProjectProjectsView::KMProjectProjectsView(KMProjectDocument& document)
    : KMRelatedPage(document, new KSChildProjectNodeList,
                    {Part::RelatedProjects, Cmd::AttachProjects, Cmd::DetachProjects, Cmd::LaunchProjects,
                     [this, &document](KSRecord&) {
                         const KSProject& project = document.Project();
                         static_cast<KSRelatedNodeList&>(List()).ShowRelated(project.GetRelatedProjects(),
                                                                             project.GetRelations());
                     },
                     [&document](const KSRecordList& projects) { document.DetachProjects(projects); },
                     "Deta&ch...", "&Launch..."})
{
}

KMProjectIncidentsView::KMProjectIncidentsView(KMProjectDocument& document)
    : KMRelatedPage(
          document, new KSIncidentNodeList,
          {Part::Incidents, Cmd::AttachIncidents, Cmd::DetachIncidents, Cmd::LaunchIncidents,
           [this, &document](KSRecord&) { List().ShowRecords(document.Project().GetIncidents()); },
           [&document](const KSRecordList& incidents) { document.ChangeIncidentsProject(incidents); },
           "Deta&ch", "&Launch..."})
{
}
