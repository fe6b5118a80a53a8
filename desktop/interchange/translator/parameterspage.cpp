#include "desktop/interchange/translator/parameterspage.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

#include <QComboBox>

namespace {

QComboBox* Suggesting(const char* name, const QStringList& suggestions)
{
    QComboBox* box = ui::ComboBox(name);
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->addItems(suggestions);
    return box;
}

/// The delimiter stays as it is unless the text begins with a character of one byte.
void TakeFirstCharacter(const QComboBox& box, char& delimiter)
{
    const std::string first = ui::FromQt(box.currentText().left(1));
    if (first.size() == 1)
        delimiter = first.front();
}

} // namespace

KSTranslateParameters::KSTranslateParameters(KSTranslateOptions& options)
    : KSTranslatePage(options),
      m_nullText(Suggesting("nullText", {"NULL", "<null>", "<<None>>"})),
      m_quote(Suggesting("textDelimiter", {"\"", "'"})),
      m_separator(Suggesting("fieldDelimiter", {",", "|"}))
{
    ui::Column{
        ui::Form{
            {"&NULL Value:", m_nullText}, {"&Text Delimiter:", m_quote}, {"&Field Delimiter:", m_separator}},
        ui::Stretch,
    }
        .AttachTo(this);
}

void KSTranslateParameters::Load()
{
    m_nullText->setCurrentText(ui::ToQt(Options().NullText));
    m_quote->setCurrentText(QChar::fromLatin1(Options().QuoteChar));
    m_separator->setCurrentText(QChar::fromLatin1(Options().Separator));
}

void KSTranslateParameters::Store()
{
    Options().NullText = ui::FromQt(m_nullText->currentText());
    TakeFirstCharacter(*m_quote, Options().QuoteChar);
    TakeFirstCharacter(*m_separator, Options().Separator);
}
