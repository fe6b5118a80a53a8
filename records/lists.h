// The list of each record class, with the order that Sort gives it. Names compare ignoring case.
#pragma once

#include "records/base/recordlist.h"

class KSAccount;
class KSAttachedDocument;
class KSContact;
class KSCustomDefinition;
class KSGroup;
class KSHardware;
class KSIncident;
class KSNotifyTrigger;
class KSParameter;
class KSProject;
class KSRelation;
class KSReport;
class KSSource;
class KSUser;
class KSVersion;

/// By code.
class KSAccountList : public KSTypedList<KSAccount> {
public:
    KSAccount* FindForProject(const KSProject& project) const;

private:
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By name, descending.
class KSAttachedDocumentList : public KSTypedList<KSAttachedDocument> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By last name, then first name.
class KSContactList : public KSTypedList<KSContact> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By text.
class KSCustomDefinitionList : public KSTypedList<KSCustomDefinition> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By group id, descending.
class KSGroupList : public KSTypedList<KSGroup> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By name.
class KSHardwareList : public KSTypedList<KSHardware> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By id, descending.
class KSIncidentList : public KSTypedList<KSIncident> {
public:
    void Sort() override;

private:
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By stamp, the oldest first.
class KSNotifyList : public KSTypedList<KSNotifyTrigger> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By name.
class KSParameterList : public KSTypedList<KSParameter> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By path, descending, so that a project comes before its parent.
class KSProjectList : public KSTypedList<KSProject> {
public:
    KSProject* FindForIncident(const KSIncident& incident) const;

    /// Makes each project the child of the one in `allProjects` that its path names as its parent.
    void LinkParents(const KSProjectList& allProjects) const;

    /// Drops the child links of every project; the paths stay.
    void RemoveAllChildren() const;

private:
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

class KSRelationList : public KSTypedList<KSRelation> {};

/// By name.
class KSReportList : public KSTypedList<KSReport> {
public:
    /// The verbose report of the entity with this ReportEntity code.
    KSReport* FindById(std::int32_t entity) const;

    /// Adds the graphs to `graphs`.
    void CollectFlagged(KSReportList& graphs) const;

private:
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By path, then label.
class KSSourceList : public KSTypedList<KSSource> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By user id, descending.
class KSUserList : public KSTypedList<KSUser> {
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};

/// By project path, then name, both descending.
class KSVersionList : public KSTypedList<KSVersion> {
public:
    KSVersion* FindForIncident(const KSIncident& incident) const;

private:
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};
