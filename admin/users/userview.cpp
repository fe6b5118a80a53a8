#include "admin/users/userview.h"

#include "admin/texts.h"
#include "admin/users/userdocument.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/nodelist.h"
#include "desktop/framework/nodes/recordcolumns.h"
#include "platform/ui/layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const KSNodeKind& EntryKind()
{
    using Column = KSColumnsOf<KSSecurity>;
    static const KSNodeKind kind{KSRank::Project,
                                 Icons::Project,
                                 {},
                                 {Column::Text("Project", 32, &KSSecurity::ProjectName),
                                  Column::Text("Security Group", 20, &KSSecurity::GroupID)}};
    return kind;
}

class EntryList : public KSNodeList {
public:
    EntryList() : KSNodeList(EntryKind().columns)
    {
        setObjectName("projects");
        setDragDropMode(NoDragDrop);
        SortBy({{0}});
    }

private:
    KSNodePtr CreateNode(KSRecord& entry) const override
    {
        return std::make_shared<KSNode>(&entry, EntryKind());
    }
};

ui::Text SummaryOf(const KSUser& user)
{
    if (user.Administrator)
        return ConsoleTexts::AdministratorUnrestricted;
    return user.GetSecurity().IsEmpty() ? ConsoleTexts::UserUnrestricted : ConsoleTexts::UserRestricted;
}

} // namespace

KAUserView::KAUserView(KAUserDocument& document)
    : KSFormView(document, RecordBit::Row | KSUser::Part::Security), m_entries(new EntryList)
{
    QPushButton* password =
        ui::Button("changePassword", Cmd::ChangePassword.text, [this] { Document().ChangePassword(); });
    QPushButton* attach = ui::Button("attach", "A&ttach...", [this] { Document().Attach(); });
    QPushButton* detach = ui::Button("detach", "Deta&ch", [this] { Detach(); });
    ui::Column{
        ui::Form{{"UserID:", ui::Row{m_userId, password}}},
        m_locked,
        "User Project Security Permissions:",
        ui::Grow(ui::Row{m_entries, ui::Column{attach, detach, ui::Stretch}}),
        m_summary,
    }
        .AttachTo(this);

    QFont emphasis = m_locked->font();
    emphasis.setBold(true);
    m_locked->setFont(emphasis);
    m_locked->setText(ConsoleTexts::UserLocked);
    m_locked->setWordWrap(true);
    m_summary->setWordWrap(true);

    detach->setEnabled(false);
    connect(m_entries, &KSNodeList::SelectionChanged, detach,
            [this, detach] { detach->setEnabled(m_entries->HasSelection()); });
    m_entries->SetDeleteAction([this] { Detach(); });
    Handle(Cmd::DetachProjects, [this] { Detach(); }).When([this] { return m_entries->HasSelection(); });
}

KAUserDocument& KAUserView::Document() const
{
    return static_cast<KAUserDocument&>(GetDocument());
}

void KAUserView::Load(KSRecord& record, KSUpdate)
{
    const auto& user = static_cast<const KSUser&>(record);
    m_userId->setText(ui::ToQt(user.UserID));
    m_locked->setVisible(user.IsLocked());
    m_summary->setText(SummaryOf(user));
    m_entries->ShowRecords(user.GetSecurity());
}

void KAUserView::Detach()
{
    KSSecurityList selected;
    m_entries->GetSelectedRecords(selected);
    Document().Detach(selected);
}
