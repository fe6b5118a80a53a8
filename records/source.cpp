#include "records/source.h"

#include "platform/core/text.h"
#include "records/base/layout.h"

const KSLayout& KSSource::Layout() const
{
    using S = KSSource;
    static const std::vector<KSFieldInfo> fields{
        {&S::Name, Field::Name, 255, FieldUse::Null},
        {&S::FileName, Field::FileName, 255, FieldUse::Null},
        {&S::LocalPath, Field::LocalPath, 255, FieldUse::Null},
        {&S::CheckOutPath},
        {&S::Comment},
        {&S::Date},
        {&S::Label},
        {&S::Version, Field::Version, NoLimit, FieldUse::Null},
        {&S::VersionText},
        {&S::User},
        {&S::Action},
        {&S::State},
    };
    static const KSLayout layout{
        .fields = fields,
        .line = {&S::Name, &S::FileName, &S::LocalPath, &S::Comment, &S::User, &S::Date, &S::Label,
                 &S::Version, &S::Action, &S::VersionText, &S::State},
        .chunk = InOrder(fields),
        .archive = {&S::Name, &S::FileName, &S::LocalPath, &S::Comment, &S::User, &S::Label, &S::VersionText,
                    &S::Version, &S::Date, &S::Action, &S::State},
    };
    return layout;
}

bool KSSource::IsSameKey(const KSRecord& other) const
{
    return other.HasName(Name) && core::EqualNoCase(Label, static_cast<const KSSource&>(other).Label);
}

void KSSource::GetSources(KSSourceList& files) const
{
    for (KSSource& child : m_children) {
        if (!child.IsProject())
            files.Add(child);
    }
}
