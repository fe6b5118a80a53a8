// The preferences for saved queries: their directory, and which of them run at start-up.
#pragma once

#include "desktop/framework/preferences/preferencepage.h"

class KSNodeList;

class KSSQLPPage : public KSPreferencePage {
public:
    explicit KSSQLPPage(KSSettings& settings);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill();

    QLineEdit* m_directory;
    KSNodeList* m_queries;
    bool m_filled = false;
};
