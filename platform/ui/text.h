// Texts that the user reads, and the passage between the records' UTF-8 and Qt's strings.
#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ui {

QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

/// A named text: `inline constexpr ui::Text NotFound = "The string %1 was not found.";`
///
/// It converts to QString as it stands; `NotFound(word)` fills its places. %1 to %9 take the argument of that
/// number, %s, %d and %i the next one. An argument is any kind of text or a whole number, and is never
/// searched for places itself.
class Text {
public:
    constexpr Text(const char* text = "") : m_text(text) {}

    constexpr std::string_view View() const { return m_text; }
    operator QString() const { return ToQt(m_text); }

    template <class... Arguments>
    QString operator()(const Arguments&... arguments) const
    {
        return Fill({AsText(arguments)...});
    }

private:
    static QString AsText(const QString& text) { return text; }
    static QString AsText(const Text& text) { return text; }
    static QString AsText(const char* text) { return QString::fromUtf8(text); }
    static QString AsText(std::string_view text) { return ToQt(text); }
    static QString AsText(std::integral auto number) { return QString::number(number); }

    QString Fill(std::initializer_list<QString> arguments) const;

    const char* m_text;
};

} // namespace ui
