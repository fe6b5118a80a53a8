#include "desktop/framework/nodes/nodefactory.h"

#include "desktop/framework/app/entity.h"
#include "desktop/framework/nodes/filenodes.h"
#include "desktop/framework/nodes/incidentnodes.h"
#include "desktop/framework/nodes/notifynode.h"
#include "desktop/framework/nodes/projectnodes.h"
#include "records/records.h"

KSNodePtr KSMakeNode(KSRecord& record)
{
    switch (KSEntityOf(record)) {
    case KSEntity::Account:
        return KSMakeNodeOf<KSAccountNode, KSAccount>(record);
    case KSEntity::Contact:
        return KSMakeNodeOf<KSContactNode, KSContact>(record);
    case KSEntity::Incident:
        return KSMakeNodeOf<KSIncidentNode, KSIncident>(record);
    case KSEntity::Project:
        return KSMakeNodeOf<KSProjectNode, KSProject>(record);
    case KSEntity::Group:
        return KSMakeNodeOf<KSGroupNode, KSGroup>(record);
    case KSEntity::User:
        return KSMakeNodeOf<KSUserNode, KSUser>(record);
    case KSEntity::Report:
        return KSMakeNodeOf<KSReportNode, KSReport>(record);
    case KSEntity::Source:
        return KSMakeNodeOf<KSSourceNode, KSSource>(record);
    case KSEntity::Document:
        return KSMakeNodeOf<KSDocumentNode, KSAttachedDocument>(record);
    case KSEntity::Notification:
        return KSMakeNodeOf<KSNotifyNode, KSNotify>(record);
    case KSEntity::Any:
        break;
    }
    return nullptr;
}
