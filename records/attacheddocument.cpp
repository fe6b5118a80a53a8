#include "records/attacheddocument.h"

#include "records/base/layout.h"

const KSLayout& KSAttachedDocument::Layout() const
{
    using D = KSAttachedDocument;
    static const std::vector<KSFieldInfo> fields{
        {&D::DocumentID, Field::DocumentID, 128, FieldUse::Null},
        {&D::Name, Field::Name, 255, FieldUse::Null},
        {&D::LocalPath, Field::LocalPath, LongTextLimit, FieldUse::Null},
    };
    static const KSLayout layout{fields, InOrder(fields), InOrder(fields), InOrder(fields)};
    return layout;
}
