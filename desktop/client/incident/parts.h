// The parts of an incident that its pages mark as changed.
#pragma once

#include "records/incident.h"

/// For a field whose change makes the next update add a row to the history.
inline constexpr KSRecordBits RowAndHistory = RecordBit::Row | KSIncident::Part::History;
