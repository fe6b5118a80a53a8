// A batch brackets one action of the user's on many records: "Yes All" and "No All" hold until its end, and
// so do the hints, which then go out merged.
#pragma once

#include "platform/core/message.h"
#include "platform/ui/text.h"

#include <memory>
#include <optional>

class KSConfirmDialog;
class KSRecord;
class KSSettings;
class KSUpdateHint;
class KSUpdateHintList;

/// The application's batch lasts as long as the outermost of these.
class [[nodiscard]] KSBatch {
public:
    KSBatch();
    KSBatch(const KSBatch&) = delete;
    ~KSBatch();
};

class KSBatchState {
public:
    explicit KSBatchState(KSSettings& settings);
    ~KSBatchState();

    bool IsOpen() const { return m_depth > 0; }

    /// Yes, No or Cancel. Unless the settings have the KSPrompt bit, nothing is asked and the answer is Yes,
    /// or No after a "No All".
    core::Answer Confirm(const QString& question, int prompt);
    core::Answer ConfirmMissingInfo(ui::Text detail, std::string_view name, int prompt);

    /// Keeps the hint for the end of the batch, unless HintsSuppressed.
    void Queue(const KSUpdateHint& hint);

    /// Inside a batch: keeps a deleted record alive until the hints are out, and takes it out of those that
    /// wait.
    void Bury(std::unique_ptr<KSRecord> record);
    bool IsBuried(const KSRecord& record) const;

    /// For bulk work that ends with a general update.
    bool HintsSuppressed = false;

private:
    friend class KSBatch;
    void BeginBatch();
    void EndBatch();
    core::Answer Ask(const KSConfirmDialog& dialog, int prompt);

    KSSettings& m_settings;
    std::unique_ptr<KSUpdateHintList> m_hints;
    int m_depth = 0;
    std::optional<core::Answer> m_answerToAll;
};
