// Lets the user pick one or several of the values that a query's condition can have.
#pragma once

#include "platform/ui/dialog.h"

#include <QStringList>

class QListWidget;

class KSPossibleValuesDialog : public ui::Dialog {
public:
    enum class Choice { Single, Multiple };

    explicit KSPossibleValuesDialog(Choice choice, QWidget* parent = nullptr);

    /// Adds to the values on offer.
    void SetValues(const QStringList& values);

    /// Adds to the values that are selected when the dialog opens.
    void SetSelection(const QStringList& values) { m_chosen += values; }

    /// After OK the selected values in the list's order; otherwise what SetSelection was given.
    const QStringList& GetSelection() const { return m_chosen; }

    int exec() override;
    void accept() override;

private:
    QListWidget* m_values;
    QStringList m_chosen;
};
