// What the patterns of operations.h need to know about each kind of record.
#pragma once

#include "engine/kordata.h"
#include "publicapi/korlink.h"
#include "records/records.h"

/// What holds for a kind unless it says otherwise.
struct KIEntity {
    static constexpr KEFlags InsertedSets = 0;
    static constexpr KEFlags FetchedSets = 0;

    /// Readies a record for an insert, and returns a result.
    static int PrepareNew(KSRecord&) { return KI_OK; }

    static int Require(const KSRecord& record, KSFieldMask fields)
    {
        return record.GetNullFields() & fields ? KI_REQUIRED_FIELD : KI_OK;
    }
};

struct KIAccounts : KIEntity {
    using Record = KSAccount;
    using List = KSAccountList;
    static constexpr auto Insert = KEInsertAccount;
    static constexpr auto Delete = KEDeleteAccount;
    static constexpr auto Modify = KEModifyAccount;
    static constexpr auto Fetch = KEFetchAccount;
    static constexpr auto FetchList = KEFetchAccounts;

    static int Check(const KSAccount& account) { return Require(account, KSAccount::Field::Code); }
};

struct KIContacts : KIEntity {
    using Record = KSContact;
    using List = KSContactList;
    static constexpr auto Insert = KEInsertContact;
    static constexpr auto Delete = KEDeleteContact;
    static constexpr auto Modify = KEModifyContact;
    static constexpr auto Fetch = KEFetchContact;
    static constexpr auto FetchList = KEFetchContacts;

    static int Check(const KSContact& contact)
    {
        using Field = KSContact::Field;
        return Require(contact, Field::FirstName | Field::LastName | Field::ContactType);
    }
};

struct KIIncidents : KIEntity {
    using Record = KSIncident;
    using List = KSIncidentList;
    static constexpr auto Insert = KEInsertIncident;
    static constexpr auto Delete = KEDeleteIncident;
    static constexpr auto Modify = KEModifyIncident;
    static constexpr auto Fetch = KEFetchIncident;
    static constexpr auto FetchList = KEFetchIncidents;
    static constexpr KEFlags InsertedSets = KEIncidentSet::History;

    static int Check(const KSIncident& incident)
    {
        using Field = KSIncident::Field;
        return Require(incident, Field::Subject | Field::ProjectName | Field::VersionName);
    }

    static int PrepareNew(KSIncident& incident)
    {
        incident.IncidentID = NullInt;
        return KI_OK;
    }

    static void KeepUncarried(const KSIncident& stored, KSIncident& incident)
    {
        incident.ProjectedTime = stored.ProjectedTime;
        incident.ActualTime = stored.ActualTime;
    }
};

struct KIProjects : KIEntity {
    using Record = KSProject;
    using List = KSProjectList;
    static constexpr auto Insert = KEInsertProject;
    static constexpr auto Delete = KEDeleteProject;
    static constexpr auto Modify = KEModifyProject;
    static constexpr auto Fetch = KEFetchProject;
    static constexpr auto FetchList = KEFetchProjects;
    static constexpr KEFlags InsertedSets = KEProjectSet::Versions;
    static constexpr KEFlags FetchedSets = KEProjectSet::Versions;

    static int Check(const KSProject& project)
    {
        const bool isPath = project.Name.starts_with('/') && project.Name.find('\'') == std::string::npos;
        return isPath ? KI_OK : KI_BAD_PROJECT_PATH;
    }

    static int PrepareNew(const KSProject& project)
    {
        const KSVersion* version = project.GetVersions().GetAt(0);
        return version && !version->VersionName.empty() ? KI_OK : KI_REQUIRED_FIELD;
    }
};

struct KIUsers : KIEntity {
    using Record = KSUser;
    using List = KSUserList;
    static constexpr auto Insert = KEInsertUser;
    static constexpr auto Delete = KEDeleteUser;
    static constexpr auto Modify = KEModifyUser;
    static constexpr auto Fetch = KEFetchUser;
    static constexpr auto FetchList = KEFetchUsers;

    static int Check(const KSUser& user) { return Require(user, KSUser::Field::UserID); }

    /// The engine leaves the security entries alone, since they were never read.
    static void KeepUncarried(const KSUser& stored, KSUser& user) { user.Password = stored.Password; }
};

struct KIGroups : KIEntity {
    using Record = KSGroup;
    using List = KSGroupList;
    static constexpr auto Insert = KEInsertGroup;
    static constexpr auto Delete = KEDeleteGroup;
    static constexpr auto Modify = KEModifyGroup;
    static constexpr auto Fetch = KEFetchGroup;
    static constexpr auto FetchList = KEFetchGroups;

    static int Check(const KSGroup& group) { return Require(group, KSGroup::Field::GroupID); }
};

struct KIParameters : KIEntity {
    using Record = KSParameter;
    using List = KSParameterList;
    static constexpr auto Insert = KEInsertParameter;
    static constexpr auto Delete = KEDeleteParameter;
    static constexpr auto Modify = KEModifyParameter;
    static constexpr auto Fetch = KEFetchParameter;
    static constexpr auto FetchList = KEFetchParameters;

    static int Check(const KSParameter&) { return KI_OK; }
};
