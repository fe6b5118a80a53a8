#include "records/parameter.h"

#include "records/base/layout.h"

const KSLayout& KSParameter::Layout() const
{
    using P = KSParameter;
    constexpr unsigned Uses = FieldUse::Null | FieldUse::Empty;
    static const std::vector<KSFieldInfo> fields{
        {&P::Name, Field::Name, NameLimit, Uses},
        {&P::Description, Field::Description, LongTextLimit, Uses},
        {&P::Number, Field::Number, NoLimit, Uses},
        {&P::Weight, Field::Weight, NoLimit, Uses},
    };
    static const KSLayout layout{
        .fields = fields,
        .line = {&P::Number, &P::Weight, &P::Name, &P::Description},
        .chunk = InOrder(fields),
    };
    return layout;
}
