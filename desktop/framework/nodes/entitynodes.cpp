#include "desktop/framework/nodes/entitynodes.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/nodes/drops.h"
#include "desktop/framework/nodes/recordcolumns.h"
#include "platform/core/text.h"
#include "platform/ui/messages.h"
#include "records/account.h"
#include "records/contact.h"
#include "records/relation.h"
#include "records/report.h"
#include "records/user.h"

namespace {

constexpr ui::Text BreakTheRelationship = "Break the relationship";

std::string RateText(const KSAccount& account)
{
    return account.Rate == NullDouble ? std::string() : core::Format("%.2f", account.Rate);
}

} // namespace

bool KSEntityNode::Insert()
{
    return App().Insert(*GetRecord());
}

bool KSEntityNode::Delete()
{
    return App().Delete(*GetRecord());
}

bool KSEntityNode::Update()
{
    return App().Modify(*GetRecord());
}

bool KSEntityNode::Refresh()
{
    return App().Refresh(*GetRecord());
}

bool KSEntityNode::Print(bool preview)
{
    return App().Print(*GetRecord(), preview);
}

bool KSEntityNode::CanSendMail() const
{
    return KSApp::CanMail(*GetRecord());
}

bool KSEntityNode::SendMail()
{
    return App().Mail(*GetRecord());
}

void KSEntityNode::Open()
{
    App().OpenRecordDocument(*GetRecord());
}

Qt::DropAction KSEntityNode::CanDrop(KSClipboardFormat format) const
{
    return KSDropEffect(GetClipboardFormat(), format);
}

bool KSEntityNode::Drop(KSRecord& dropped)
{
    return KSDropRecord(*GetRecord(), dropped);
}

KSRelationHolder::KSRelationHolder(KSRelation* relation) : m_relation(relation) {}

KSColumnTable KSRelationHolder::WithRelationship(KSColumnTable columns)
{
    const auto text = [](const KSNode& node) {
        return dynamic_cast<const KSRelationHolder&>(node).Relationship();
    };
    columns.insert(columns.begin() + 1, {"Relationship", 14, text});
    return columns;
}

std::string KSRelationHolder::Relationship() const
{
    return m_relation ? static_cast<const KSRelation&>(*m_relation).Type : std::string();
}

bool KSRelationHolder::AdviseToDetach()
{
    ui::Inform(BreakTheRelationship);
    return true;
}

const KSNodeKind& KSAccountNode::Kind()
{
    using Column = KSColumnsOf<KSAccount>;
    static const KSNodeKind kind{
        KSRank::Account,
        Icons::Account,
        KSFormat::Account,
        {
            Column::Name("Account Name", 28, &KSAccount::Name),
            Column::Text("Code", 14, &KSAccount::Code),
            Column::Text("Representative", 14, &KSAccount::UserID),
            Column::Sorted("Rate", 8, RateText,
                           [](const KSAccount& a) { return KSSortKey::LargerFirst(a.Rate); }),
        },
    };
    return kind;
}

KSAccountNode::KSAccountNode(KSAccount& account) : KSEntityNode(&account, Kind()) {}

const KSNodeKind& KSContactNode::Kind()
{
    using Column = KSColumnsOf<KSContact>;
    static const KSNodeKind kind{
        KSRank::Contact,
        Icons::Contact,
        KSFormat::Contact,
        {
            Column::Sorted(
                "First", 14, [](const KSContact& c) { return KSMarked(c, c.FirstName); },
                [](const KSContact& c) { return KSSortKey::OfText(c.FirstName); }),
            Column::Text("Last", 16, &KSContact::LastName),
            Column::Text("Company", 22, &KSContact::Company),
            Column::Text("Type", 14, &KSContact::ContactType),
        },
    };
    return kind;
}

KSContactNode::KSContactNode(KSContact& contact) : KSEntityNode(&contact, Kind()) {}

std::string KSContactNode::GetCaption() const
{
    const auto& contact = As<KSContact>();
    const std::string company = contact.Company.empty() ? "" : " - " + contact.Company;
    return KSMarked(contact, contact.FirstName + ' ' + contact.LastName + company);
}

const KSNodeKind& KSGroupNode::Kind()
{
    static const KSNodeKind kind{KSRank::Group,
                                 Icons::Group,
                                 KSFormat::Group,
                                 {KSColumnsOf<KSGroup>::Name("Group Security", 28, &KSGroup::GroupID)}};
    return kind;
}

KSGroupNode::KSGroupNode(KSGroup& group) : KSEntityNode(&group, Kind()) {}

const KSNodeKind& KSUserNode::Kind()
{
    static const KSNodeKind kind{KSRank::User,
                                 Icons::User,
                                 KSFormat::User,
                                 {KSColumnsOf<KSUser>::Name("UserID", 28, &KSUser::UserID)}};
    return kind;
}

KSUserNode::KSUserNode(KSUser& user) : KSEntityNode(&user, Kind()) {}

const KSNodeKind& KSReportNode::Kind()
{
    using Column = KSColumnsOf<KSReport>;
    static const KSNodeKind kind{
        KSRank::Report,
        Icons::Report,
        KSFormat::Report,
        {
            Column::Name("Name", 28, &KSReport::Name),
            Column::Text("File", 20, &KSReport::FileName),
            Column::Text("Description", 30, &KSReport::Description),
        },
    };
    return kind;
}

KSReportNode::KSReportNode(KSReport& report) : KSEntityNode(&report, Kind()) {}
