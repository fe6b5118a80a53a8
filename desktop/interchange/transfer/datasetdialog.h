// The dialog that asks what an import or an export is to handle.
#pragma once

#include "desktop/interchange/datafile/translateoptions.h"
#include "platform/ui/dialog.h"
#include "platform/ui/icon.h"

class QComboBox;

/// Starts on the options' table, and at OK stores the choice there.
class KSDatasetDialog : public ui::Dialog {
public:
    KSDatasetDialog(ui::Text caption, KSTranslateOptions& options, QWidget* parent = nullptr);

    /// Offers a table, under its entity's name.
    void AddDataset(KSDataTable table);

    /// Offers a data set of the program's own, under a number that no table has.
    void AddDataset(const ui::Icon& icon, ui::Text name, KSDataTable number);

    void accept() override;

private:
    KSTranslateOptions& m_options;
    QComboBox* m_datasets;
};

/// Offers accounts, contacts, incidents and projects.
class KSDatasetChoiceDialog : public KSDatasetDialog {
public:
    KSDatasetChoiceDialog(ui::Text caption, KSTranslateOptions& options, QWidget* parent = nullptr);
};
