// The records that the program holds. Documents, nodes and pick lists refer to these and own none.
#pragma once

#include "desktop/framework/app/entity.h"
#include "records/configuration.h"
#include "records/lists.h"

class KSRecordCache {
public:
    /// For the entities that have a list here.
    KSRecordList& List(KSEntity entity);

    /// The record itself if it is cached; otherwise the cached record of the same stored row, or null.
    KSRecord* Find(const KSRecord& record);

    /// Destroys every record.
    void Clear();

    KSConfiguration Configuration;
    KSAccountList Accounts;
    KSContactList Contacts;
    KSIncidentList Incidents;
    KSProjectList Projects;
    KSGroupList Groups;
    KSUserList Users;
    KSReportList Reports;
    KSNotifyList Notifications; ///< Only refers: the notification client owns them.
};
