// A page with a column of buttons beside its content.
#pragma once

#include "desktop/client/forms/manageview.h"
#include "platform/ui/layout.h"

class QPushButton;

class KMButtonPage : public KMManageView {
protected:
    KMButtonPage(KMDocument& document, KSRecordBits parts);

    /// To be called once, before the buttons are added.
    void SetContent(const ui::Item& content);

    /// A button under the others, which runs the page's or the document's command and is enabled with it.
    QPushButton* AddButton(const char* name, const QString& text, const ui::Command& command);

    /// For whenever the rules of those commands may answer differently.
    void EnableButtons();

private:
    const ui::CommandHandler* HandlerOf(const ui::Command& command) const;

    QLayout* m_buttonColumn;
    std::vector<std::pair<QPushButton*, const ui::Command*>> m_buttons;
};
