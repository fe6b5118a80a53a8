#include "records/customdefinition.h"

#include "records/base/layout.h"

const KSLayout& KSCustomDefinition::Layout() const
{
    static const KSLayout layout = [] {
        using D = KSCustomDefinition;
        std::vector<KSFieldInfo> fields{{&D::Value}};
        for (std::size_t i = 0; i < FieldCount; ++i)
            fields.push_back({{&D::Settings, i}});
        for (std::size_t i = 0; i < FieldCount; ++i)
            fields.push_back({{&D::Labels, i}});
        fields.push_back({&D::Name});
        fields.push_back({&D::Text});
        return KSLayout{fields, InOrder(fields), InOrder(fields), InOrder(fields)};
    }();
    return layout;
}
