#include "desktop/framework/nodes/column.h"

#include "platform/core/text.h"

KSSortKey KSSortKey::OfText(std::string_view text)
{
    return {text.empty() ? 1.0 : 0.0, core::ToLower(text)};
}
