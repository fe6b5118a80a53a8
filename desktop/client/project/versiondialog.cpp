#include "desktop/client/project/versiondialog.h"

#include "desktop/client/project/texts.h"
#include "platform/ui/controls.h"
#include "platform/ui/limitnote.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QLineEdit>

KMProjectVersionDialog::KMProjectVersionDialog(KSProject& project)
    : ui::Dialog("versionDialog", ProjectTexts::ProjectVersion),
      m_project(&project),
      m_name(ui::LineEdit("name")),
      m_recursive(ui::CheckBox("recursive", "&Recursive"))
{
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * static_cast<int>(KSVersion::NameLimit));
    ui::HoldToLimit(*m_name, KSVersion::NameLimit, ProjectTexts::VersionName);
    m_recursive->setToolTip("Also add the version to every project below this one");
    SetContent(ui::Form{{"&Version Name:", m_name}, {ui::Stretch, m_recursive}});
}

std::string KMProjectVersionDialog::VersionName() const
{
    return ui::FromQt(m_name->text().trimmed());
}

bool KMProjectVersionDialog::IsRecursive() const
{
    return m_recursive->isChecked();
}

void KMProjectVersionDialog::accept()
{
    if (IsNameUsable())
        ui::Dialog::accept();
    else
        m_name->setFocus();
}

bool KMProjectVersionDialog::IsNameUsable() const
{
    const std::string name = VersionName();
    if (name.empty())
        return false;
    // A version that the project has can still be handed down.
    const bool isTaken = !IsRecursive() && m_project && m_project->GetVersions().FindByName(name);
    if (isTaken)
        ui::ShowError(ProjectTexts::VersionTaken(name));
    return !isTaken;
}
