// The dialog in which the user picks records from a list.
#pragma once

#include "platform/ui/dialog.h"

class KSNodeList;
class KSRecordList;

/// `target` refers to the records of `first`, then to those of `second`.
void KSUniteRecordLists(KSRecordList& target, const KSRecordList& first, const KSRecordList& second);

/// `target` refers to the records of `first` that are not in `second`: the candidates of a pick list.
void KSSubtractRecordLists(KSRecordList& target, const KSRecordList& first, const KSRecordList& second);

/// OK needs a selection; a double click or Return on a row is OK. Its list is named "records".
class KSListDialog : public ui::Dialog {
public:
    /// Takes over `list`, which decides the columns and whether several rows can be selected. The records
    /// that `picks` refers to start selected; OK replaces them by the selected ones, from the top down.
    /// A derived dialog puts controls of its own `below` the list.
    KSListDialog(const QString& caption, KSNodeList* list, const KSRecordList& candidates,
                 KSRecordList& picks, const ui::Item& below = ui::Column{});

    void accept() override;

private:
    KSNodeList& m_list;
    KSRecordList& m_picks;
};
