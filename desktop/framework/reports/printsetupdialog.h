// Asks where printed pages are to go, and on what paper.
#pragma once

#include "platform/ui/dialog.h"

class QComboBox;
class QLineEdit;

/// OK saves the choice in the profile.
class KSPrintSetupDialog : public ui::Dialog {
public:
    explicit KSPrintSetupDialog(QWidget* parent = nullptr);

    void accept() override;

private:
    bool IsPdfChosen() const;
    void EnableFolder();
    void BrowseForFolder();

    QComboBox* m_printer;
    QLineEdit* m_folder;
    QPushButton* m_browse;
    QComboBox* m_paper;
};
