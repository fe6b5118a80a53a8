// The translator's page for the delimiters and the null text.
#pragma once

#include "desktop/interchange/translator/translatepage.h"

class QComboBox;

class KSTranslateParameters : public KSTranslatePage {
public:
    explicit KSTranslateParameters(KSTranslateOptions& options);

    void Load() override;
    void Store() override;

private:
    QComboBox* m_nullText;
    QComboBox* m_quote;
    QComboBox* m_separator;
};
