// The translator's page for what an import does about unknown references.
#pragma once

#include "desktop/interchange/translator/translatepage.h"

class QButtonGroup;
class QLineEdit;

/// It shows the rule that the options hold, and never changes it on its own: merely looking at the page must
/// not change what an import does. Without a reject file it proposes one, as it is made, so that the run uses
/// the file shown whether or not the page was opened.
class KSTranslateRecovery : public KSTranslatePage {
public:
    explicit KSTranslateRecovery(KSTranslateOptions& options);

    void Load() override;
    void Store() override;

private:
    QWidget* RuleButton(KSRecovery rule, const char* name, const QString& text);
    void Browse();

    QButtonGroup* m_rules;
    QLineEdit* m_rejectFile;
};
