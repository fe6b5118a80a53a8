// The key fields of records. They read and assign like the text or number that they hold, and on
// assignment tell the lists that index their record. A copy of one is only a value.
#pragma once

#include "records/base/values.h"

#include <string>
#include <string_view>

class KSRecord;

/// Change it by assignment only, never through a reference to its base.
class KSKeyText : public std::string {
public:
    explicit KSKeyText(KSRecord* record) : m_record(record) {}
    KSKeyText(const KSKeyText& other) : std::string(other) {}

    KSKeyText& operator=(std::string_view text);
    KSKeyText& operator=(const KSKeyText& other) { return *this = std::string_view(other); }
    void clear() { *this = std::string_view(); }

private:
    using std::string::append, std::string::assign, std::string::operator+=;

    KSRecord* m_record = nullptr;
};

class KSKeyNumber {
public:
    explicit KSKeyNumber(KSRecord* record) : m_record(record) {}
    KSKeyNumber(const KSKeyNumber& other) : m_value(other.m_value) {}

    KSKeyNumber& operator=(std::int32_t value);
    KSKeyNumber& operator=(const KSKeyNumber& other) { return *this = other.m_value; }
    operator std::int32_t() const { return m_value; }

private:
    KSRecord* m_record = nullptr;
    std::int32_t m_value = NullInt;
};
