#include "desktop/interchange/translator/recoverypage.h"

#include "platform/ui/controls.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

KSTranslateRecovery::KSTranslateRecovery(KSTranslateOptions& options)
    : KSTranslatePage(options), m_rules(new QButtonGroup(this)), m_rejectFile(ui::LineEdit("rejectFile"))
{
    ui::Column{
        RuleButton(KSRecovery::Reject, "reject", "&Reject with unknown parameters"),
        RuleButton(KSRecovery::Fail, "fail", "&Fail with unknown parameters"),
        RuleButton(KSRecovery::Default, "default", "&Default unknown parameters"),
        ui::Form{
            {"Re&ject File:", ui::Row{m_rejectFile, ui::Button("browse", "&Browse", [this] { Browse(); })}}},
        ui::Stretch,
    }
        .AttachTo(this);
    if (Options().RejectFile.empty())
        Options().RejectFile = "Reject.txt";
}

QWidget* KSTranslateRecovery::RuleButton(KSRecovery rule, const char* name, const QString& text)
{
    QRadioButton* button = ui::RadioButton(name, text);
    m_rules->addButton(button, static_cast<int>(rule));
    return button;
}

void KSTranslateRecovery::Load()
{
    // An exclusive group refuses to end up with no button checked.
    m_rules->setExclusive(false);
    for (QAbstractButton* button : m_rules->buttons())
        button->setChecked(m_rules->id(button) == static_cast<int>(Options().Recovery));
    m_rules->setExclusive(true);
    m_rejectFile->setText(ui::ToQt(Options().RejectFile));
}

void KSTranslateRecovery::Store()
{
    // A template's rule may be one that has no button.
    if (m_rules->checkedButton())
        Options().Recovery = static_cast<KSRecovery>(m_rules->checkedId());
    Options().RejectFile = ui::FromQt(m_rejectFile->text());
}

void KSTranslateRecovery::Browse()
{
    // The file is made when the first line is rejected, so it need not exist yet; and lines are added to
    // one that does, so there is nothing to confirm.
    const auto chosen =
        ui::AskUntilPermitted(ui::FromQt(m_rejectFile->text()), [this](const std::filesystem::path& from) {
            ui::FileDialog dialog(this, "RejectFiles", "Reject File", "All Files (*)",
                                  ui::ToQt(from.native()));
            dialog.setFileMode(QFileDialog::AnyFile);
            return dialog.Ask();
        });
    if (chosen)
        m_rejectFile->setText(ui::ToQt(chosen->native()));
}
