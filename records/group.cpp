#include "records/group.h"

#include "records/base/layout.h"

const KSLayout& KSGroup::Layout() const
{
    static const std::vector<KSFieldInfo> fields{
        {&KSGroup::GroupID, Field::GroupID, IdLimit, FieldUse::Null | FieldUse::Empty},
        {&KSGroup::Permissions, 0, NoLimit, FieldUse::Empty},
    };
    static const KSLayout layout{
        .fields = fields,
        .line = {&KSGroup::Permissions, &KSGroup::GroupID},
        .chunk = InOrder(fields),
        .archive = InOrder(fields),
    };
    return layout;
}
