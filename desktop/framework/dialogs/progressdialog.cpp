#include "desktop/framework/dialogs/progressdialog.h"

#include "platform/ui/controls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>

#include <algorithm>

namespace {

constexpr int Full = 100;

/// Often enough to look alive, and seldom enough for a caller that reports every record.
constexpr int RepaintMilliseconds = 50;

} // namespace

KSProgressDialog::KSProgressDialog(const QString& text, QWidget* parent)
    : ui::Dialog("progressDialog", QGuiApplication::applicationDisplayName(), parent),
      m_text(ui::Label("text", text)),
      m_bar(ui::Make<QProgressBar>("progress"))
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_bar->setRange(0, Full);
    m_bar->setValue(0);
    m_bar->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    ui::Column{m_text, m_bar}.AttachTo(this);
    // Nothing in it would use more room.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    show();
    Repaint();
}

void KSProgressDialog::SetText(const QString& text)
{
    // A new text announces a step that may not report again for a long time.
    if (text != m_text->text())
        m_sinceRepaint.invalidate();
    m_text->setText(text);
    Repaint();
}

void KSProgressDialog::SetPosition(int percent)
{
    m_bar->setValue(std::clamp(percent, 0, Full));
    Repaint();
}

void KSProgressDialog::SetProgress(std::size_t done, std::size_t total)
{
    SetPosition(done < total ? static_cast<int>(done * Full / total) : Full);
}

void KSProgressDialog::StepIt()
{
    SetPosition(m_bar->value() + 1);
}

void KSProgressDialog::Repaint()
{
    if (m_sinceRepaint.isValid() && !m_sinceRepaint.hasExpired(RepaintMilliseconds))
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.start();
}
