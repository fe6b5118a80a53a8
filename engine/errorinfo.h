// A database error or warning as the engine hands it to a message handler.
#pragma once

#include "engine/results.h"
#include "platform/core/message.h"

#include <cstdint>
#include <limits>
#include <string>

struct KEErrorInfo {
    static constexpr std::int32_t None = std::numeric_limits<std::int32_t>::min();

    void* Window = nullptr;
    std::string Message; ///< The driver's words.
    std::string SecondText;
    std::string DataSource;
    std::string SecondName; ///< The connection's user.
    std::string SqlState;
    std::int32_t NativeCode = None;
    std::int32_t SecondNumber = None;
    std::int32_t ThirdNumber = None;
    std::int32_t FourthNumber = None;

    /// The engine's words in a standard state, such as those of a wait that ran out or was stopped.
    bool OwnWords = false;

    /// A note, refusal or error in the engine's own words, rather than a diagnostic of the database: its
    /// state's subclass begins with K, as "01K00" and "HYK00" do, which no database uses, or its words are
    /// the engine's.
    bool IsEnginesOwn() const { return OwnWords || (SqlState.size() == 5 && SqlState[2] == 'K'); }

    int Show(const std::string& text) const
    {
        const auto answer = core::ShowMessage({.caption = "Database Message",
                                               .text = text,
                                               .ownerWindow = Window,
                                               .severity = core::Severity::Information});
        return answer == core::Answer::Ok ? KEResult::Ok : KEResult::NotShown;
    }
};

/// Called for each diagnostic, inside the engine lock, on the thread that called the engine; for KECancel
/// on its caller's thread, without the lock. The object is valid during the call only. A non-zero answer
/// ends the operation and becomes its result. Zero waves a warning on; a statement that failed gives
/// KEResult::Failed all the same. A note, whose state is a warning of the engine's own (01K00), is only told:
/// the answer changes nothing. A refusal, whose state is HYK00, has failed already: a non-zero answer becomes
/// its result, zero keeps the engine's.
using KEMessageHandler = int (*)(KEErrorInfo* error);

/// Called for each row that a fetch reads and once at its end; `count` grows for the life of the process,
/// and the other arguments are 0. A non-zero answer ends the fetch with the rows taken so far.
using KEProgressHandler = int (*)(int first, int second, int flags, long total, long count);

/// Called on the thread that called the engine, between two tries of a statement or a commit that another
/// program holds up, with the milliseconds that the operation has waited so far and the data source's
/// Timeout, which limits all the waits of one operation; once more with a negative time as the operation that
/// waited ends. It runs inside the engine lock, in the middle of the operation: every call of the engine that
/// it makes is refused with KEResult::Failed and a reason. A non-zero answer stops the wait, and the
/// operation fails. engine/odbc/connection.h tells how each database waits.
using KEWaitHandler = int (*)(int waited, int timeout);
