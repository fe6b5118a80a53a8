#include "desktop/framework/app/recordcache.h"

#include "records/project.h"
#include "records/report.h"

#include <stdexcept>

KSRecordList& KSRecordCache::List(KSEntity entity)
{
    switch (entity) {
    case KSEntity::Account:
        return Accounts;
    case KSEntity::Contact:
        return Contacts;
    case KSEntity::Incident:
        return Incidents;
    case KSEntity::Project:
        return Projects;
    case KSEntity::Group:
        return Groups;
    case KSEntity::User:
        return Users;
    case KSEntity::Report:
        return Reports;
    case KSEntity::Notification:
        return Notifications;
    default:
        throw std::invalid_argument("Records of this kind are not cached");
    }
}

KSRecord* KSRecordCache::Find(const KSRecord& record)
{
    const KSEntity entity = KSEntityOf(record);
    const KSRecordList& list = List(entity);
    if (list.Contains(record))
        return const_cast<KSRecord*>(&record);
    if (!record.IsStored())
        return nullptr;

    // Reports are alike by their key numbers, but their rows go by name.
    if (entity == KSEntity::Report) {
        for (KSReport& report : Reports) {
            if (report.IsStored() && record.HasName(report.RowName()))
                return &report;
        }
        return nullptr;
    }
    // A project that was renamed here still has its old path there.
    if (entity == KSEntity::Project) {
        for (KSProject& project : Projects) {
            if ((project.GetState() & RecordBit::Key) && record.HasName(project.SavedPath))
                return &project;
        }
    }
    return list.Find(record);
}

void KSRecordCache::Clear()
{
    for (KSRecordList* list : std::initializer_list<KSRecordList*>{
             &Notifications, &Incidents, &Contacts, &Accounts, &Users, &Groups, &Projects, &Reports})
        list->DeleteAll();
    Configuration.CopyFrom(KSConfiguration());
}
