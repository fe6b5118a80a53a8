// The questions of an operation that may run on many records.
#pragma once

#include "platform/core/message.h"
#include "platform/ui/text.h"

/// A box with Yes, Yes All, No, No All and Cancel.
class KSConfirmDialog {
public:
    explicit KSConfirmDialog(QString question) : m_question(std::move(question)) {}

    core::Answer Run() const;

private:
    QString m_question;
};

/// Asks whether to make changes, and says below what the named record lacks.
class KSMissingInfoDialog : public KSConfirmDialog {
public:
    KSMissingInfoDialog(ui::Text detail, std::string_view name);
};
