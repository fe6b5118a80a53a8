// The translator's page on which the options are saved as a template, or taken from one.
#pragma once

#include "desktop/interchange/translator/translatepage.h"

class QLineEdit;
class QPlainTextEdit;

class KSTranslateTemplate : public KSTranslatePage {
public:
    explicit KSTranslateTemplate(KSTranslateOptions& options);

    void Load() override;
    void Store() override;

private:
    void Open();
    void Save();

    QLineEdit* m_name;
    QPlainTextEdit* m_description;
};
