#include "notify/panel/intervaldialog.h"

#include "platform/ui/controls.h"

#include <QSpinBox>

namespace {

constexpr int LongestInterval = 65536;

} // namespace

KNIntervalDialog::KNIntervalDialog(int seconds, QWidget* parent)
    : ui::Dialog("intervalDialog", "Notification Interval", parent), m_seconds(ui::Make<QSpinBox>("interval"))
{
    m_seconds->setRange(0, LongestInterval);
    m_seconds->setValue(seconds);
    m_seconds->selectAll();
    m_seconds->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle())); // So that the title fits.
    SetContent(ui::Form{{"&Interval:", ui::Row{ui::Grow(m_seconds), "seconds"}}});
}

int KNIntervalDialog::Seconds() const
{
    return m_seconds->value();
}
