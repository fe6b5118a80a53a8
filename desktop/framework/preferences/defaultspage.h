// The preferences for questions, the system logon, and what new incidents and projects start with.
#pragma once

#include "desktop/framework/preferences/preferencepage.h"

class KSDefaultsPPage : public KSPreferencePage {
public:
    explicit KSDefaultsPPage(KSSettings& settings);

    bool Validate() override;

private:
    ui::Item Options();
    ui::Item SystemLogon();
    ui::Item Incidents();
    ui::Item Projects();
    QWidget* BindParameter(const char* name, int kind, std::string& setting);

    QLineEdit* m_project;
};
