// The dialog that asks for a new version of a project.
#pragma once

#include "platform/ui/dialog.h"
#include "records/project.h"

class QCheckBox;
class QLineEdit;

/// Accepts only a name that can be stored. Adding the version is the caller's business.
class KMProjectVersionDialog : public ui::Dialog {
public:
    explicit KMProjectVersionDialog(KSProject& project);

    std::string VersionName() const;

    /// Whether the projects below are to get the version too.
    bool IsRecursive() const;

    void accept() override;

private:
    bool IsNameUsable() const;

    KSRef<KSProject> m_project;
    QLineEdit* m_name;
    QCheckBox* m_recursive;
};
