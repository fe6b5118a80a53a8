// The Tip of the Day.
#pragma once

#include "desktop/framework/tips/tipsfile.h"
#include "platform/ui/dialog.h"

class QCheckBox;
class QLabel;
enum class KSWindowOwner;

class KSTipDialog : public ui::Dialog {
public:
    /// With the tips that are shipped for that program.
    explicit KSTipDialog(KSWindowOwner program, QWidget* parent = nullptr);
    explicit KSTipDialog(KSTipsFile tips, QWidget* parent = nullptr);

    static bool IsWantedAtStartup();
    static void SetWantedAtStartup(bool wanted);

    /// Shows a tip as the program starts, if that is wanted, as a box that the user did not ask for (see
    /// ui::ShowUnasked): it may come later, and never once `window` is gone.
    static void ShowAtStartup(KSWindowOwner program, const QWidget& window);

    void done(int result) override;

private:
    bool ShowNextTip();

    KSTipsFile m_tips;
    QLabel* m_tip;
    QCheckBox* m_atStartup;
};
