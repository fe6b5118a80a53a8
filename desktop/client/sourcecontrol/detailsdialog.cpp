#include "desktop/client/sourcecontrol/detailsdialog.h"

#include "platform/ui/controls.h"
#include "records/source.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <ctime>

namespace {

/// In the layout of the user's locale.
QString DateText(KSTime date)
{
    const std::time_t time = date;
    std::tm local{};
    char text[128];
    if (date == NullTime || !localtime_r(&time, &local) || !std::strftime(text, sizeof text, "%x %X", &local))
        return {};
    return QString::fromLocal8Bit(text);
}

QLineEdit* Showing(const char* name, const QString& text)
{
    QLineEdit* edit = ui::ReadOnlyEdit(name);
    edit->setText(text);
    return edit;
}

} // namespace

KSSCCSDetailsDialog::KSSCCSDetailsDialog(const KSSource& source) : ui::Dialog("detailsDialog", "SCCS Details")
{
    QPlainTextEdit* comment = ui::TextEdit("comment");
    comment->setReadOnly(true);
    comment->setPlainText(ui::ToQt(source.Comment));

    SetContent(
        ui::Column{
            ui::Form{
                {"File:", Showing("file", ui::ToQt(source.Name))},
                {"Version:", Showing("version", ui::ToQt(source.VersionText)),
                 "Date:", Showing("date", DateText(source.Date))},
                {"Label:", Showing("label", ui::ToQt(source.Label)),
                 "User:", Showing("user", ui::ToQt(source.User))},
            },
            "Co&mment:",
            ui::Grow(comment),
        },
        QDialogButtonBox::Close);
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 22);
}
