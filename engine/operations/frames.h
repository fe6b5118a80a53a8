// What all entity operations share: the writing frame, the reading frame, and the steps on a record's own
// row. An operation adds its own steps, which throw when they fail.
#pragma once

#include "engine/engine.h"
#include "engine/kordata.h"
#include "engine/rows/rowreader.h"

enum class Action { Insert, Modify, Delete };

/// Runs the steps as one transaction. Before them come the tests for a null record, the logon and the rights,
/// and, if the flags select the own row, the stamp test and the new stamp; after them the trigger, if the
/// steps changed a row. A rollback restores the record's stamp and its flag and state words.
int Write(const KETable& table, KSRecord* record, Action action, const KESelection& selection, KEFlags flags,
          const KEEngine::Steps& steps);

/// Runs the steps unless one of the `required` arguments is null.
int Read(std::initializer_list<const void*> required, const KEEngine::Steps& steps);

// Steps. Those on the own row keep the record's words up to date, and a null selection is the record's key.

void InsertRow(KEDatabase& database, const KETable& table, KSRecord& record);
/// These two fail with NoRow when the record's key finds nothing. Returns whether a row was changed: the
/// caller's selection may find none.
bool ModifyRow(KEDatabase& database, const KETable& table, KSRecord& record, const KESelection& selection);
void DeleteRow(KEDatabase& database, const KETable& table, KSRecord& record, const KESelection& selection);

/// Fails with NotFound. Returns the record that took the row, or null if the user may not see it.
KSRecord* FetchRow(KEDatabase& database, const KETable& table, KSRecord& record, KSRecordList* lookup,
                   const KESelection& selection, KEFlags flags);

/// FetchRow if the flags select the own row. Returns whether the sets may be read too: those of a row that is
/// hidden from the user are hidden with it.
bool FetchRowBeforeSets(KEDatabase& database, const KETable& table, KSRecord& record, KSRecordList* lookup,
                        const KESelection& selection, KEFlags flags);

/// Fills the list that the caller asked for; the progress handler may cut it short.
void FetchRows(KEDatabase& database, const KETable& table, KSRecordList& list, KSRecordList* lookup,
               const KESelection& selection, KEFlags flags);

/// Like FetchRows for a set that may be written back, and so must be whole.
void FetchSet(KEDatabase& database, const KETable& table, KSRecordList& list, KSRecordList* lookup,
              const KESelection& selection, KEFlags flags);

/// Stamps the user's rights into the record, and tells whether they include `right`.
bool IsPermitted(const KETable& table, KSRecord& record, KSRights right);

/// Fails with NoRight unless the user has the right on every selected row, or is not being checked.
void RequireRight(KEDatabase& database, const KETable& table, const KESelection& selection, KSRights right);

/// Has a rollback restore the record's stamp and words. Write does so for its own record.
void RememberWords(KEDatabase& database, KSRecord& record);

/// Sets a field in such a way that a rollback takes it back.
template <class Record, class Field, class Value>
void SetUndoably(KEDatabase& database, Record& record, Field Record::*field, const Value& value)
{
    database.OnRollback([held = KSRef<Record>(&record), field, before = record.*field] {
        if (held)
            held.Get()->*field = before;
    });
    record.*field = value;
}

// Whole operations for an entity that is nothing but its own row.

int InsertEntity(const KETable& table, KSRecord* record, KEFlags flags);
int ModifyEntity(const KETable& table, KSRecord* record, const KESelection& selection, KEFlags flags);
int DeleteEntity(const KETable& table, KSRecord* record, const KESelection& selection, KEFlags flags);
int FetchEntity(const KETable& table, KSRecord* record, KSRecordList* lookup, const KESelection& selection,
                KEFlags flags);
int FetchEntities(const KETable& table, KSRecordList* list, KSRecordList* lookup,
                  const KESelection& selection, KEFlags flags);
