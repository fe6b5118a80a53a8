// Keeps what a user puts into an edit box within the number of characters that its value may have.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QValidator>

#include <cstddef>
#include <functional>
#include <vector>

class QDropEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace ui {

/// Lifts the cap that a line edit has of its own, which counts UTF-16 units and so may cut a character in
/// two. A TextLimit does so for its box.
void LiftLengthCap(QWidget& box);

/// Holds a QLineEdit or a QPlainTextEdit to a number of characters, counted as UTF-8 text counts them: one
/// for each character, whatever its size, and for each line break as many as it has in the stored text.
///
/// What the user adds, by typing, pasting, dropping or an input method, is cut at its end to what still fits,
/// never inside a character; `refused` runs whenever something is left out. A key that does not fit does
/// nothing else, and one undo takes back a paste that was cut. A drop that is cut is a copy, and one of which
/// nothing fits is refused, so that its source never loses what the box did not take. A line box takes each
/// line break that is pasted or dropped as a space.
///
/// A text that the program gives the box through SetText or Admit is kept whole, however long.
///
/// A line box keeps the validator that it has when the limit is made, and has it judge what fits.
class TextLimit : public QObject {
public:
    TextLimit(QWidget& box, std::size_t limit, std::function<void()> refused);
    ~TextLimit() override;

    /// Runs `change`, which may give the box any text. The box then takes at most the limit, or the length of
    /// that text when it is longer, so that an undo never brings back more than was there.
    void Admit(const std::function<void()>& change);

    /// Admits a text as it is stored. Its line breaks, whether LF, CR LF, a lone CR or another that the box
    /// shows as one, stay as they are in Text() for as long as the user leaves them alone.
    void SetText(const QString& stored);

    /// What the box holds, as it is to be stored.
    QString Text() const;

    /// How many characters a line break that the box adds (typed, pasted, dropped or brought by Admit) stands
    /// for in the stored text: 1 for LF, or 2 for CR LF.
    void SetLineBreakLength(std::size_t length) { m_lineBreak = length; }

    /// The characters in the box, as Text() has them.
    std::size_t Length() const;

    /// The characters in a text that the box adds.
    std::size_t Measure(QStringView text) const;

private:
    class LineValidator;

    QString BoxText() const;
    bool BreaksLine(QChar character) const;
    qsizetype UnitAt(QStringView text, qsizetype at) const;
    std::size_t Weight(QChar character) const;
    std::size_t StoredLength(qsizetype from, qsizetype to) const;
    QString Fitting(QStringView added, std::size_t room) const;
    QValidator::State CutAddedLine(QString& input, int& cursor) const;
    void PasteIntoLine(const QString& text);
    void FollowLines(int from, int removed, int added);
    void CutAddedLines();
    bool RefuseKey(const QKeyEvent& key);
    bool FilterDrag(QObject& target, QDropEvent& event);
    bool ShowLineMenu(const QPoint& place);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QLineEdit> m_line;
    QPointer<QPlainTextEdit> m_lines;
    QPointer<const QValidator> m_formerValidator;
    LineValidator* m_validator = nullptr;

    std::size_t m_limit;
    std::size_t m_capacity;
    std::size_t m_lineBreak = 1;
    std::function<void()> m_refused;

    QString m_lastLine; ///< The line as it was before the change that is being judged.

    QString m_shown;                ///< The lines as they were after the last change.
    std::vector<char16_t> m_breaks; ///< How each line break in m_shown is stored, in order.
    QString m_given;                ///< The lines as the program last gave them, and their breaks.
    std::vector<char16_t> m_givenBreaks;
    std::size_t m_length = 0; ///< Of the lines, as they were after the last change.
    int m_addedFrom = 0;      ///< Where the last change to the lines put its text.
    int m_addedCount = 0;
    bool m_admitting = false;
    bool m_cutting = false;
    bool m_forwarding = false;
};

/// Pastes into a QLineEdit or a QPlainTextEdit as its paste key does, so that a limit on it holds.
void Paste(QWidget& box);

} // namespace ui
