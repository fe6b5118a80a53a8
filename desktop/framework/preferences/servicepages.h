// The preferences for the services beside the database.
#pragma once

#include "desktop/framework/preferences/preferencepage.h"

/// How often to look for notifications, and how to announce them.
class KSSystemPPage : public KSPreferencePage {
public:
    explicit KSSystemPPage(KSSettings& settings);

private:
    QLineEdit* BindInterval();
};

/// Where attachments, reports and source control are.
class KSIntegrationPPage : public KSPreferencePage {
public:
    explicit KSIntegrationPPage(KSSettings& settings);

    bool Validate() override;

private:
    QLineEdit* m_sourceDirectory;
};

/// The mail logon, and what a message includes.
class KSMailPPage : public KSPreferencePage {
public:
    explicit KSMailPPage(KSSettings& settings);
};
