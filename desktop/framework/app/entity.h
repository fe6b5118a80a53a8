// The kinds of record that the desktop programs work with.
#pragma once

class KSRecord;

enum class KSEntity {
    Any, ///< In a hint: every record.
    Account,
    Contact,
    Incident,
    Project,
    Group,
    User,
    Report,
    Source,
    Document,
    Notification,
};

/// KSEntity::Any for a record that is only ever part of another, such as a version.
KSEntity KSEntityOf(const KSRecord& record);

/// The type id under which a program registers the entity's document template, such as "Korvane.Incident".
const char* KSDocumentType(KSEntity entity);
