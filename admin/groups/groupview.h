// The form of a group: its name, and a check box for each right on each entity.
#pragma once

#include "desktop/framework/documents/formview.h"
#include "platform/ui/controls.h"
#include "records/group.h"

#include <map>

class KAGroupView : public KSFormView {
public:
    explicit KAGroupView(KSDocument& document);

protected:
    void Load(KSRecord& record, KSUpdate code) override;

private:
    QWidget* MakeBoxes(KSGuarded entity, const QString& title);
    void StoreRights();

    QLineEdit* m_name = ui::LineEdit("groupName");
    std::map<std::int32_t, QCheckBox*> m_boxes; ///< By permission bit.
};
