#include "desktop/about/aboutdialog.h"

#include "desktop/about/odbcinfodialog.h"
#include "desktop/about/versioninfo.h"
#include "platform/ui/controls.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {

constexpr int IconSize = 64;
constexpr int IconMargin = 8;
constexpr qreal TitleScale = 1.3;

QLabel* TitleLine(const KSVersionInfo& version)
{
    QLabel* title = ui::Label("title", ui::ToQt(version.ProductName + " " + version.VersionText()));
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * TitleScale);
    font.setBold(true);
    title->setFont(font);
    return title;
}

} // namespace

KSAboutDialog::KSAboutDialog(QWidget* parent) : ui::Dialog("aboutDialog", "About Korvane", parent)
{
    const auto version = KSVersionInfo::Read();

    auto* icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(IconSize));
    icon->setMargin(IconMargin);

    SetContent(
        ui::Row{icon, ui::Column{ui::Stretch, TitleLine(version),
                                 ui::Label("copyright", ui::ToQt(version.LegalCopyright)), ui::Stretch}},
        QDialogButtonBox::Ok);
    ButtonBox().addButton(ui::Button("odbc", "O&DBC...", [this] { KSODBCInfoDialog(this).Run(); }),
                          QDialogButtonBox::ActionRole);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
