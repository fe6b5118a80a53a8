// One column of a table, and how its value gets out of a record and into one.
#pragma once

#include "engine/odbc/value.h"
#include "engine/tableinfo.h"
#include "records/base/layout.h"

#include <functional>
#include <optional>
#include <string>

struct KEColumn {
    // A field without a value is NULL, in both directions.

    /// A longer text than `limit` characters is refused.
    static KEColumn Text(std::string name, const KSField& field, int limit);
    /// As wide as the record's own limit on that field.
    template <class Record, class Value>
    static KEColumn Text(std::string name, Value Record::*member)
    {
        const Record record;
        return Text(std::move(name), member, LimitOf(record, record.*member));
    }
    static KEColumn LongText(std::string name, const KSField& field);
    /// For a field of 16 or 32 bits.
    static KEColumn Integer(std::string name, const KSField& field);
    static KEColumn Number(std::string name, const KSField& field);
    static KEColumn Date(std::string name, const KSField& field);
    static KEColumn Stamp(std::string name = "ts", const KSField& field = &KSRecord::Stamp);

    /// Described to callers as one that may be left empty.
    KEColumn Optional() &&;
    /// Part of the record's key, or what the rights on it depend on.
    KEColumn Identifying() &&;

    KSColumnInfo info;
    std::function<odbc::Value(const KSRecord&)> get;
    std::function<void(KSRecord&, odbc::Cell)> set;
    bool identifying = false;
    /// The field of a text of the record, which another program may have stored with a zero character.
    std::optional<KSField> text;

private:
    static int LimitOf(const KSRecord& record, const std::string& field);
};

/// The value for a text column. It refuses what the column cannot hold whole; a limit of 0 is none.
odbc::Value CheckedText(const std::string& column, const std::string& text, int limit);
