// The translator's pages for the values that stand in for missing and unknown ones.
#pragma once

#include "desktop/interchange/translator/translatepage.h"
#include "platform/ui/textlimit.h"

class QComboBox;
class QLineEdit;

/// A page of boxes, each of which chooses one default or none.
class KSTranslateDefaults : public KSTranslatePage {
public:
    using KSTranslatePage::KSTranslatePage;

    void Load() override;
    void Store() override;

protected:
    using Default = std::string KSTranslateOptions::*;

    QComboBox* ChoiceBox(const char* name, Default choice, const QStringList& values);

private:
    std::vector<std::pair<QComboBox*, Default>> m_boxes;
};

class KSTranslateContactDefaults : public KSTranslateDefaults {
public:
    explicit KSTranslateContactDefaults(KSTranslateOptions& options);
};

class KSTranslateIncidentDefaults : public KSTranslateDefaults {
public:
    explicit KSTranslateIncidentDefaults(KSTranslateOptions& options);

    void Load() override;
    void Store() override;

private:
    void ListVersions();

    QComboBox* m_project;
    QComboBox* m_version;
    QLineEdit* m_date;
};

class KSTranslateProjectDefaults : public KSTranslateDefaults {
public:
    explicit KSTranslateProjectDefaults(KSTranslateOptions& options);

    void Load() override;
    void Store() override;

private:
    QLineEdit* m_version;
    ui::TextLimit& m_versionLimit;
};
