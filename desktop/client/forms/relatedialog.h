// The pick list in which incidents or projects are related to others of their kind.
#pragma once

#include "desktop/framework/dialogs/listdialog.h"

#include <string>

class KSParameterComboBox;
class QCheckBox;

/// Offers the configuration's relationships, and refuses OK when there are none.
class KMRelateDocumentsDialog : public KSListDialog {
public:
    KMRelateDocumentsDialog(const QString& caption, KSNodeList* list, const KSRecordList& candidates,
                            KSRecordList& picks);

    /// What the picked records are to the current one.
    std::string MainRelationship() const;

    /// What the current record is to the picked ones; empty when they are not to refer back.
    std::string CrossRelationship() const;

    void accept() override;

private:
    struct Controls {
        Controls();
        KSParameterComboBox* main;
        QCheckBox* wantsCross;
        KSParameterComboBox* cross;
    };

    KMRelateDocumentsDialog(const QString& caption, KSNodeList* list, const KSRecordList& candidates,
                            KSRecordList& picks, const Controls& controls);

    Controls m_controls;
};
