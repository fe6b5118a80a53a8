// The dialogs for adding a parameter to a list and for taking one out. `kindName` is the page's caption.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "records/parameter.h"

/// At OK it fills the parameter, with a name that the list does not have.
class KAParameterDialog : public ui::Dialog {
public:
    KAParameterDialog(const QString& kindName, KSParameter& parameter, const KSParameterList& list,
                      QWidget* parent = nullptr);

    void accept() override;

private:
    KSParameter& m_parameter;
    const KSParameterList& m_list;
    QLineEdit* m_name = ui::LineEdit("name");
    QLineEdit* m_description = ui::LineEdit("description");
};

/// Asks which other parameter of the list takes the place of the removed one.
class KAReplaceParameterDialog : public ui::Dialog {
public:
    KAReplaceParameterDialog(const QString& kindName, const KSParameter& removed, const KSParameterList& list,
                             QWidget* parent = nullptr);

    KSParameter* Replacement() const;

private:
    const KSParameterList& m_list;
    QComboBox* m_replacement = ui::ComboBox("replacement");
};
