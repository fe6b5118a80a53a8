// Makers of controls. Each control gets an object name that says its purpose, by which tests find it.
//
//     QLineEdit* m_subject = ui::LineEdit("subject");
//
// A control belongs to the widget whose layout it is put into.
#pragma once

#include <QString>

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {

template <class Control, class... Arguments>
Control* Make(const char* name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

QLineEdit* LineEdit(const char* name);
QLineEdit* PasswordEdit(const char* name);

/// Shows a value that can be selected and copied, but not changed.
QLineEdit* ReadOnlyEdit(const char* name);

/// For an edit that is read-only at times; it then looks like a ReadOnlyEdit.
void SetReadOnly(QLineEdit& edit, bool readOnly);

/// Several lines; Tab leaves it.
QPlainTextEdit* TextEdit(const char* name);

/// Its width does not depend on its longest item.
QComboBox* ComboBox(const char* name);

QCheckBox* CheckBox(const char* name, const QString& text);
QRadioButton* RadioButton(const char* name, const QString& text);
QPushButton* Button(const char* name, const QString& text, std::function<void()> onClick = {});

/// For a text that changes or comes from data: it is never taken for markup.
QLabel* Label(const char* name, const QString& text = {});

} // namespace ui
