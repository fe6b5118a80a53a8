// The nodes of the records that are stored in their own right and have a window of their own. Those of
// incidents and projects are in files of their own.
#pragma once

#include "desktop/framework/nodes/node.h"

class KSAccount;
class KSContact;
class KSGroup;
class KSRelation;
class KSReport;
class KSUser;

/// Its commands are the application's operations on the record.
class KSEntityNode : public KSNode {
public:
    bool CanInsert() const override { return !GetRecord()->IsStored(); }
    bool CanDelete() const override { return true; }
    bool CanUpdate() const override { return GetRecord()->IsStored() && GetRecord()->GetState() != 0; }
    bool CanRefresh() const override { return GetRecord()->IsStored(); }
    bool CanPrint() const override { return true; }
    bool CanSendMail() const override;

    bool Insert() override;
    bool Delete() override;
    bool Update() override;
    bool Refresh() override;
    bool Print(bool preview) override;
    bool SendMail() override;
    void Open() override;
    Qt::DropAction CanDrop(KSClipboardFormat format) const override;

protected:
    using KSNode::KSNode;

    bool Drop(KSRecord& dropped) override;
};

/// Adds to a node the relation through which another record has it.
class KSRelationHolder {
public:
    /// The table with the column "Relationship" after its first.
    static KSColumnTable WithRelationship(KSColumnTable columns);

    /// Empty without a relation.
    std::string Relationship() const;

protected:
    explicit KSRelationHolder(KSRelation* relation);

    /// What Delete does: a relation is only ever broken in the window of the record that has it.
    static bool AdviseToDetach();

private:
    KSRef<KSRecord> m_relation;
};

class KSAccountNode : public KSEntityNode {
public:
    static const KSNodeKind& Kind();
    explicit KSAccountNode(KSAccount& account);
};

class KSContactNode : public KSEntityNode {
public:
    static const KSNodeKind& Kind();
    explicit KSContactNode(KSContact& contact);

    std::string GetCaption() const override;
};

class KSGroupNode : public KSEntityNode {
public:
    static const KSNodeKind& Kind();
    explicit KSGroupNode(KSGroup& group);
};

class KSUserNode : public KSEntityNode {
public:
    static const KSNodeKind& Kind();
    explicit KSUserNode(KSUser& user);
};

class KSReportNode : public KSEntityNode {
public:
    static const KSNodeKind& Kind();
    explicit KSReportNode(KSReport& report);

    bool CanPrint() const override { return false; }
};
