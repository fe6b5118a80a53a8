#include "records/base/keys.h"

#include "records/base/recordbase.h"

KSKeyText& KSKeyText::operator=(std::string_view text)
{
    if (text != *this) {
        assign(text);
        if (m_record)
            m_record->AnnounceKeyChange();
    }
    return *this;
}

KSKeyNumber& KSKeyNumber::operator=(std::int32_t value)
{
    if (std::exchange(m_value, value) != value && m_record)
        m_record->AnnounceKeyChange();
    return *this;
}
