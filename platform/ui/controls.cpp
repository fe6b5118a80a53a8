#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

QLineEdit* LineEdit(const char* name)
{
    return Make<QLineEdit>(name);
}

QLineEdit* PasswordEdit(const char* name)
{
    QLineEdit* edit = LineEdit(name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QLineEdit* ReadOnlyEdit(const char* name)
{
    QLineEdit* edit = LineEdit(name);
    SetReadOnly(*edit, true);
    return edit;
}

void SetReadOnly(QLineEdit& edit, bool readOnly)
{
    edit.setReadOnly(readOnly);
    edit.setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette palette;
    if (readOnly)
        palette.setBrush(QPalette::Base, palette.window());
    edit.setPalette(palette);
}

QPlainTextEdit* TextEdit(const char* name)
{
    auto* edit = Make<QPlainTextEdit>(name);
    edit->setTabChangesFocus(true);
    return edit;
}

QComboBox* ComboBox(const char* name)
{
    auto* box = Make<QComboBox>(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(10);
    return box;
}

QCheckBox* CheckBox(const char* name, const QString& text)
{
    return Make<QCheckBox>(name, text);
}

QRadioButton* RadioButton(const char* name, const QString& text)
{
    return Make<QRadioButton>(name, text);
}

QPushButton* Button(const char* name, const QString& text, std::function<void()> onClick)
{
    auto* button = Make<QPushButton>(name, text);
    button->setAutoDefault(false);
    if (onClick)
        QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    return button;
}

QLabel* Label(const char* name, const QString& text)
{
    auto* label = Make<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace ui
