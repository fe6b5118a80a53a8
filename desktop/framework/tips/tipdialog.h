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

    void done(int result) override;

private:
    bool ShowNextTip();

    KSTipsFile m_tips;
    QLabel* m_tip;
    QCheckBox* m_atStartup;
};
