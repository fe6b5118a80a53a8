// The translator's page for what an import does about unknown references.
#pragma once

#include "desktop/interchange/translator/translatepage.h"

class QButtonGroup;
class QLineEdit;

/// When it is first shown it proposes the defaults rule and a reject file, unless a template has set them.
class KSTranslateRecovery : public KSTranslatePage {
public:
    explicit KSTranslateRecovery(KSTranslateOptions& options);

    void Load() override;
    void Store() override;
    void OnTemplateLoaded() override { m_proposes = false; }

private:
    QWidget* RuleButton(KSRecovery rule, const char* name, const QString& text);
    void Browse();

    QButtonGroup* m_rules;
    QLineEdit* m_rejectFile;
    bool m_proposes = true;
};
