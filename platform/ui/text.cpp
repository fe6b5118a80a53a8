#include "platform/ui/text.h"

namespace ui {

QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text)
{
    return text.toStdString();
}

QString Text::Fill(std::initializer_list<QString> arguments) const
{
    const QString pattern = *this;
    QString filled;
    std::size_t next = 0;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const char16_t mark =
            pattern[at] == u'%' && at + 1 < pattern.size() ? pattern[at + 1].unicode() : u' ';
        std::size_t index = arguments.size();
        if (mark >= u'1' && mark <= u'9')
            index = mark - u'1';
        else if (mark == u's' || mark == u'd' || mark == u'i')
            index = next++;

        if (index < arguments.size()) {
            filled += arguments.begin()[index];
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

} // namespace ui
