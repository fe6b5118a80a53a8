#include "desktop/framework/tips/tipdialog.h"

#include "desktop/framework/icons.h"
#include "desktop/framework/settings/windowstate.h"
#include "platform/core/installation.h"
#include "platform/ui/controls.h"
#include "platform/ui/profile.h"
#include "platform/ui/unasked.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr ui::Text Heading = "Did you know...";
constexpr ui::Text NoTipsFile = "Tips file does not exist in the prescribed directory";
constexpr ui::Text NoTips = "The tips file holds no tips.";

constexpr std::string_view NotAtStartupKey = "StartUp";
constexpr int IconSize = 48;
constexpr qreal HeadingScale = 1.3;

KSTipsFile ShippedTips(KSWindowOwner program)
{
    const std::filesystem::path folder = core::DataDirectory() / "tips";
    return program == KSWindowOwner::Desktop ? KSTipsFile(folder / "kordesktp.txt", {})
                                             : KSTipsFile(folder / "korconsoletp.txt", "Admin");
}

/// The picture, the heading and the tip, on the background of a document.
QWidget* Card(QLabel* tip)
{
    auto* picture = new QLabel;
    picture->setPixmap(Icons::Tip.ToQt().pixmap(IconSize));

    auto* heading = new QLabel(Heading);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * HeadingScale);
    font.setBold(true);
    heading->setFont(font);

    // Room for the longest tip, so that the dialog keeps its size from one to the next.
    tip->setMinimumSize(tip->fontMetrics().averageCharWidth() * 60, tip->fontMetrics().lineSpacing() * 6);
    tip->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    tip->setWordWrap(true);

    auto* card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    card->setBackgroundRole(QPalette::Base);
    card->setAutoFillBackground(true);
    ui::Row{ui::Column{picture, ui::Stretch}, ui::Grow(ui::Column{heading, ui::Grow(tip)})}.AttachTo(card);
    return card;
}

} // namespace

KSTipDialog::KSTipDialog(KSWindowOwner program, QWidget* parent) : KSTipDialog(ShippedTips(program), parent)
{
}

KSTipDialog::KSTipDialog(KSTipsFile tips, QWidget* parent)
    : Dialog("tipDialog", "Tip of the Day", parent),
      m_tips(std::move(tips)),
      m_tip(ui::Label("tip")),
      m_atStartup(ui::CheckBox("atStartup", "&Show Tips on StartUp"))
{
    SetContent(ui::Column{ui::Grow(Card(m_tip)), m_atStartup}, QDialogButtonBox::Close);
    QPushButton* next = ui::Button("nextTip", "&Next Tip", [this] { ShowNextTip(); });
    ButtonBox().addButton(next, QDialogButtonBox::ActionRole);

    QPushButton* close = ButtonBox().button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setFocus();

    m_atStartup->setChecked(IsWantedAtStartup());
    next->setEnabled(ShowNextTip());
}

void KSTipDialog::ShowAtStartup(KSWindowOwner program, const QWidget& window)
{
    if (IsWantedAtStartup())
        ui::ShowUnasked(window, [program] { KSTipDialog(program).Run(); });
}

bool KSTipDialog::IsWantedAtStartup()
{
    return ui::Profile(KSTipSection).GetNumber(NotAtStartupKey, 0) == 0;
}

void KSTipDialog::SetWantedAtStartup(bool wanted)
{
    ui::Profile(KSTipSection).Set(NotAtStartupKey, wanted ? 0 : 1);
}

void KSTipDialog::done(int result)
{
    SetWantedAtStartup(m_atStartup->isChecked());
    Dialog::done(result);
}

bool KSTipDialog::ShowNextTip()
{
    const std::string tip = m_tips.NextTip();
    if (tip.empty())
        m_tip->setText(m_tips.IsOpen() ? NoTips : NoTipsFile);
    else
        m_tip->setText(ui::ToQt(tip));
    return !tip.empty();
}
