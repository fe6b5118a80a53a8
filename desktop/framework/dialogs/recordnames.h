// Records as the entries of a box that offers them by name.
#pragma once

#include <QStringList>

class KSRecordList;

/// For records whose key is a name, in the list's order. One that has no name yet is left out.
QStringList KSNamesOf(const KSRecordList& records);

/// The same in alphabetical order.
QStringList KSSortedNamesOf(const KSRecordList& records);
