// The questions that the entity operations have in common.
#pragma once

#include "desktop/framework/operations/description.h"

/// KSApp::CheckConnection for an operation on a record. Also false when the logon was to another data source,
/// which has destroyed the record.
bool KSConnectFor(KSRecord& record);

/// The batch's confirmation, unless the question is empty.
KSVerdict KSConfirm(ui::Text question, const std::string& name, int prompt);

/// Asks whether to store the record's changes first, and does so. False for Cancel and for a failure.
bool KSOfferToStore(KSRecord& record, const QString& question);

/// Whether the record is new, or has changes that it is up to this record to store.
bool KSNeedsStoring(const KSRecord& record);

/// The confirmation of an insert or a modify.
KSVerdict KSConfirmStoring(const KSRecord& record, int prompt);
