// The dialogs that come before a check-out and a check-in.
#pragma once

#include "platform/ui/dialog.h"

class KSParameterComboBox;
class QCheckBox;
class QPlainTextEdit;

/// What such a dialog starts with.
struct KMCheckProposal {
    std::string fileName; ///< Empty for several files.
    std::string comment;
    std::string status;
};

/// Asks for the comment that is stored with the files, and for the status that the incident takes afterwards.
class KMCheckDialog : public ui::Dialog {
public:
    std::string Comment() const;

    /// Empty when none is chosen.
    std::string Status() const;

protected:
    KMCheckDialog(const char* name, ui::Text title, const KMCheckProposal& proposal);

    void LayOut(const ui::Item& options);

private:
    QPlainTextEdit* m_comment;
    KSParameterComboBox* m_status;
};

class KMCheckOutDialog : public KMCheckDialog {
public:
    explicit KMCheckOutDialog(const KMCheckProposal& proposal);
};

class KMCheckInDialog : public KMCheckDialog {
public:
    explicit KMCheckInDialog(const KMCheckProposal& proposal);

    bool KeepsCheckedOut() const;
    bool RemovesLocalCopy() const;

private:
    QCheckBox* m_keepCheckedOut;
    QCheckBox* m_removeLocalCopy;
};
