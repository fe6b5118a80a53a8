// Export from a list window.
#pragma once

#include "desktop/framework/app/entity.h"
#include "platform/ui/dialog.h"

class KSListWindow;
class QRadioButton;

/// Has the window's Export command write all of its records or the selected ones, as the user chooses.
void KSAddExportCommand(KSListWindow& window, KSEntity entity);

class KSExportOptionsDialog : public ui::Dialog {
public:
    enum class Choice { All, Selected };

    KSExportOptionsDialog(KSEntity entity, Choice choice, QWidget* parent = nullptr);

    Choice GetChoice() const;

private:
    QRadioButton* m_selected;
};
