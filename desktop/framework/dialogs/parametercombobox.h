// The box in which a status, priority or other parameter is chosen.
#pragma once

#include <QComboBox>

class KSParameter;

/// While its list is open, the status bar describes the item under the pointer.
class KSParameterComboBox : public QComboBox {
public:
    KSParameterComboBox();

    /// Replaces the items by the configuration's parameters of that ParameterKind.
    void Fill(int kind);

    /// Appends the parameter's name and returns the item's index.
    int AddRecord(KSParameter& parameter);

    /// Null for an item that is no parameter's, or whose parameter has died.
    KSParameter* RecordAt(int index) const;
    KSParameter* CurrentRecord() const { return RecordAt(currentIndex()); }

    void showPopup() override;

private:
    void Describe(int index);
};

/// Replaces the items by the ids of the cached users.
void KSFillWithUsers(QComboBox& box);
