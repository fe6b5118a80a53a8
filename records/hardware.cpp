#include "records/hardware.h"

#include "records/base/layout.h"

const KSLayout& KSHardware::Layout() const
{
    using H = KSHardware;
    static const KSLayout layout{
        .fields = {{&H::ContactID},
                   {&H::Name},
                   {&H::Model},
                   {&H::Description},
                   {&H::RAM},
                   {&H::ROM},
                   {&H::OS},
                   {&H::Network},
                   {&H::Peripherial}},
        .line = {&H::ContactID, &H::OS, &H::Network, &H::Peripherial, &H::Name, &H::Model, &H::Description},
    };
    return layout;
}

bool KSHardware::IsSameKey(const KSRecord& other) const
{
    return ContactID == static_cast<const KSHardware&>(other).ContactID;
}
