#include "admin/groups/groupview.h"

#include "admin/texts.h"
#include "desktop/framework/texts.h"
#include "platform/ui/layout.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

/// Deleting or renaming a project does the same to its incidents, and so takes that right on them as well.
std::int32_t ImpliedBy(std::int32_t permissions)
{
    const KSRights onProjects = RightsIn(permissions, KSGuarded::Project);
    return PermissionBits(KSGuarded::Incident, onProjects & (Right::Delete | Right::Modify));
}

} // namespace

KAGroupView::KAGroupView(KSDocument& document) : KSFormView(document)
{
    Bind(m_name, &KSGroup::GroupID, ConsoleTexts::GroupName);
    ui::Column{
        ui::Form{{"Group &Name:", m_name}},
        ui::Row{
            MakeBoxes(KSGuarded::Account, Texts::Accounts), MakeBoxes(KSGuarded::Contact, Texts::Contacts),
            MakeBoxes(KSGuarded::Incident, Texts::Incidents), MakeBoxes(KSGuarded::Project, Texts::Projects)},
        ui::Stretch,
    }
        .AttachTo(this);
}

QWidget* KAGroupView::MakeBoxes(KSGuarded entity, const QString& title)
{
    const auto box = [&](KSRights right, const QString& text) {
        QCheckBox* check = ui::CheckBox(qUtf8Printable(title.toLower() + text), text);
        check->setAccessibleName(title + ' ' + text);
        connect(check, &QCheckBox::clicked, this, &KAGroupView::StoreRights);
        return m_boxes[PermissionBits(entity, right)] = check;
    };
    return ui::Group(title, ui::Column{box(Right::Insert, "Insert"), box(Right::Delete, "Delete"),
                                       box(Right::Modify, "Update"), box(Right::Fetch, "Refresh")})
        .widget;
}

void KAGroupView::Load(KSRecord& record, KSUpdate)
{
    // Security entries go by the name, and so does the row: another name would be another group.
    ui::SetReadOnly(*m_name, record.IsStored());

    const std::int32_t permissions = static_cast<KSGroup&>(record).Permissions;
    for (const auto& [bit, box] : m_boxes) {
        box->setChecked(permissions & bit);
        box->setDisabled(permissions & bit & ImpliedBy(permissions));
    }
}

void KAGroupView::StoreRights()
{
    auto* group = static_cast<KSGroup*>(GetRecord());
    if (!group)
        return;
    std::int32_t permissions = 0;
    for (const auto& [bit, box] : m_boxes)
        permissions |= box->isChecked() ? bit : 0;
    group->Permissions = permissions | ImpliedBy(permissions);
    Load(*group, KSUpdate::Modified);
    AnnounceChange();
}
