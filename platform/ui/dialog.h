// The base of Korvane's dialogs.
#pragma once

#include "platform/ui/layout.h"

#include <QDialog>
#include <QDialogButtonBox>

namespace ui {

/// Content above a row of standard buttons, which are named "ok", "cancel", "close", "apply", "help", "yes"
/// and "no". To check or store the controls' values at OK, override accept.
class Dialog : public QDialog {
public:
    /// Without a parent the dialog comes up over DialogParent().
    Dialog(const char* name, const QString& caption, QWidget* parent = nullptr);

    void SetContent(const Item& content,
                    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok |
                                                                QDialogButtonBox::Cancel);

    /// After SetContent: adds a Help button, which like F1 shows that page of the help.
    void SetHelpTopic(const QString& topic);

    QDialogButtonBox& ButtonBox() const { return *m_buttons; }
    QPushButton* OkButton() const { return m_buttons->button(QDialogButtonBox::Ok); }

    /// Runs the dialog modally. True when it was accepted.
    bool Run() { return exec() == Accepted; }
    int exec() override;

private:
    void NameButtons();

    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace ui
