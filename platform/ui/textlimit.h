// Keeps what a user puts into an edit box within the number of characters that its value may have.
#pragma once

#include <QObject>
#include <QPointer>
#include <QValidator>

#include <cstddef>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace ui {

/// Holds a QLineEdit or a QPlainTextEdit to a number of characters, counted as UTF-8 text counts them: one
/// for each character, whatever its size, and a chosen number for each line break.
///
/// What the user adds, by typing, pasting, dropping or an input method, is cut at its end to what still fits,
/// never inside a character; `refused` runs whenever something is left out. A key that does not fit does
/// nothing else. A text that the program gives the box through Admit is kept whole, however long.
///
/// A line box keeps the validator that it has when the limit is made, and has it judge what fits.
class TextLimit : public QObject {
public:
    TextLimit(QWidget& box, std::size_t limit, std::function<void()> refused);
    ~TextLimit() override;

    /// Runs `change`, which may give the box any text. The box then takes at most the limit, or the length of
    /// that text when it is longer, so that an undo never brings back more than was there.
    void Admit(const std::function<void()>& change);

    /// How many characters a line break stands for in the stored text: 1, or 2 for CR LF.
    void SetLineBreakLength(std::size_t length) { m_lineBreak = length; }

    /// The characters in the box.
    std::size_t Length() const;

    /// The characters in the text, as the box counts them.
    std::size_t Measure(QStringView text) const;

private:
    class LineValidator;

    QString Text() const;
    std::size_t Weight(QChar character) const;
    QValidator::State CutAddedLine(QString& input, int& cursor) const;
    void CutAddedLines();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QLineEdit> m_line;
    QPointer<QPlainTextEdit> m_lines;
    QPointer<const QValidator> m_formerValidator;
    LineValidator* m_validator = nullptr;

    std::size_t m_limit;
    std::size_t m_capacity;
    std::size_t m_lineBreak = 1;
    std::function<void()> m_refused;

    QString m_lastLine;       ///< The line as it was before the change that is being judged.
    std::size_t m_length = 0; ///< Of the lines, as they were after the last change.
    int m_addedFrom = 0;      ///< Where the last change to the lines put its text.
    int m_addedCount = 0;
    bool m_admitting = false;
    bool m_cutting = false;
};

} // namespace ui
