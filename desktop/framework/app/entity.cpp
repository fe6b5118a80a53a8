#include "desktop/framework/app/entity.h"

#include "records/records.h"

#include <typeinfo>

namespace {

const struct {
    KSEntity entity;
    const std::type_info& recordClass;
    const char* documentType;
} Entities[] = {
    {KSEntity::Incident, typeid(KSIncident), "Korvane.Incident"},
    {KSEntity::Project, typeid(KSProject), "Korvane.Project"},
    {KSEntity::Contact, typeid(KSContact), "Korvane.Contact"},
    {KSEntity::Account, typeid(KSAccount), "Korvane.Account"},
    {KSEntity::User, typeid(KSUser), "Korvane.User"},
    {KSEntity::Group, typeid(KSGroup), "Korvane.Group"},
    {KSEntity::Report, typeid(KSReport), "Korvane.Report"},
    {KSEntity::Source, typeid(KSSource), ""},
    {KSEntity::Document, typeid(KSAttachedDocument), ""},
    {KSEntity::Notification, typeid(KSNotifyTrigger), ""},
};

} // namespace

KSEntity KSEntityOf(const KSRecord& record)
{
    for (const auto& row : Entities) {
        if (row.recordClass == typeid(record))
            return row.entity;
    }
    return KSEntity::Any;
}

const char* KSDocumentType(KSEntity entity)
{
    for (const auto& row : Entities) {
        if (row.entity == entity)
            return row.documentType;
    }
    return "";
}
