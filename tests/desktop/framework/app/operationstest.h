// What the tests of the application object share.
#pragma once

#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/settings/settings.h"
#include "records/records.h"
#include "tests/support/framework/apptest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using ui::Answer;

/// A hint as a window heard it.
struct Heard {
    KSUpdate action;
    KSEntity type;
    KSRecordBits flags;
    std::size_t records = 1;

    bool operator==(const Heard&) const = default;
};

class OperationsTest : public AppTest, public KSUpdateListener {
protected:
    explicit OperationsTest(DatabaseKind kind = DatabaseKind::SQLite) : AppTest(kind)
    {
        app.RegisterUpdateWindow(m_window, *this);
    }

    /// The hints since the last call.
    std::vector<Heard> TakeHints() { return std::exchange(m_heard, {}); }

    /// Changes a record as a form does.
    static void Edit(KSRecord& record, std::string& field, const std::string& value)
    {
        field = value;
        record.ClearState(RecordBit::Untouched);
        record.SetState(RecordBit::Row);
    }

    KSRecordCache& cache = app.Cache();

private:
    void OnUpdate(const QObject*, KSUpdate, const KSUpdateHint* hint) override
    {
        if (hint)
            m_heard.push_back({hint->Action, hint->Type, hint->Flags, hint->Records().size()});
    }

    QObject m_window;
    std::vector<Heard> m_heard;
};
