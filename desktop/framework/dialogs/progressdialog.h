// The small window that a long operation shows while it runs.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/unasked.h"

#include <QElapsedTimer>

class QLabel;
class QProgressBar;

/// A line of text and a bar in percent, on the screen from construction to destruction. The operation runs on
/// the windows' thread; each call below lets the windows repaint, and none lets the user's input through, nor
/// anything else that the user did not start.
class KSProgressDialog : public ui::Dialog {
public:
    explicit KSProgressDialog(const QString& text = {}, QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetPosition(int percent);
    void SetProgress(std::size_t done, std::size_t total);
    void StepIt();

    /// The user cannot close it.
    void reject() override {}

private:
    void Repaint();

    QLabel* m_text;
    QProgressBar* m_bar;
    QElapsedTimer m_sinceRepaint;
    ui::HoldUnasked m_hold;
};
