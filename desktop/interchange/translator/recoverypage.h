// The translator's page for what an import does about unknown references.
#pragma once

#include "desktop/interchange/translator/translatepage.h"

class QButtonGroup;
class QLineEdit;

/// When it is first shown it proposes the defaults rule and a reject file, unless the options still hold
/// those that a template set, in this import or an earlier one.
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
    bool m_proposes = true;
};
