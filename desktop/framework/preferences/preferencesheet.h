// The Preferences dialog, and the command that runs it.
#pragma once

#include "desktop/framework/settings/query.h"
#include "platform/ui/dialog.h"

class KSPreferencePage;
class KSSettings;
class QTabWidget;

/// Edits a copy of the settings. Apply and OK write it to the profile; the running program is left to the
/// caller. It opens on the page that was in front at the last OK.
class KSPreferencePSheet : public ui::Dialog {
public:
    explicit KSPreferencePSheet(KSSettings& copy, QWidget* parent = nullptr);

    void accept() override;

private:
    bool OnApplyNow();
    QPushButton& ApplyButton() const;

    KSSettings& m_settings;
    QTabWidget* m_tabs;
    std::vector<KSPreferencePage*> m_pages;
};

/// Runs the dialog, and after OK has the program go on with the new settings. Each query of `inUse` becomes
/// the new saved query of its title, or stays among the saved ones when the query directory has none.
void KSEditPreferences(const std::vector<KSQueryPtr>& inUse);
