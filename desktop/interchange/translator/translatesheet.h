// The translator: the sheet that every import and export shows before it asks for a file.
#pragma once

#include "desktop/interchange/translator/translatepage.h"
#include "platform/ui/dialog.h"

class QTabWidget;

/// It works on the options themselves, so Cancel does not undo the pages that were left. It starts with an
/// empty field order, and after OK the order is never empty.
class KSTranslatePSheet : public ui::Dialog {
public:
    KSTranslatePSheet(const QString& caption, KSTranslateOptions& options, KSDirection direction,
                      QWidget* parent = nullptr);

    void accept() override;

private:
    void AddImportPages();
    KSTranslatePage& PageAt(int index) const;
    void TurnTo(int index);
    /// A page that was never shown, or not since a template was opened, would show some options otherwise
    /// than they are held, such as a default that its list does not offer: the run takes what it would show.
    void TakeWhatEveryPageShows();

    KSTranslateOptions& m_options;
    QTabWidget* m_pages;
    int m_shown = 0;
};
