#include "desktop/interchange/translator/translatesheet.h"

#include "desktop/interchange/translator/defaultspages.h"
#include "desktop/interchange/translator/mappage.h"
#include "desktop/interchange/translator/parameterspage.h"
#include "desktop/interchange/translator/recoverypage.h"
#include "desktop/interchange/translator/templatepage.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

#include <QTabWidget>

namespace {

constexpr ui::Text SameDelimiters = "The text delimiter and the field delimiter must be different.";
constexpr ui::Text Defaults = "Defaults";

} // namespace

KSTranslatePSheet::KSTranslatePSheet(const QString& caption, KSTranslateOptions& options,
                                     KSDirection direction, QWidget* parent)
    : Dialog("translator", caption, parent), m_options(options), m_pages(ui::Make<QTabWidget>("pages"))
{
    options.FieldOrder.clear();
    m_pages->addTab(new KSTranslateParameters(options), "Parameters");
    m_pages->addTab(new KSTranslateMap(options, direction), "Data Map");
    if (direction == KSDirection::Import)
        AddImportPages();
    m_pages->addTab(new KSTranslateTemplate(options), "Template");

    SetContent(ui::Column{m_pages});
    SetHelpTopic("importexport");
    PageAt(m_shown).Load();
    connect(m_pages, &QTabWidget::currentChanged, this, &KSTranslatePSheet::TurnTo);
}

void KSTranslatePSheet::AddImportPages()
{
    m_pages->addTab(new KSTranslateRecovery(m_options), "Recovery");
    if (m_options.Table == KSDataTable::Contact)
        m_pages->addTab(new KSTranslateContactDefaults(m_options), Defaults);
    else if (m_options.Table == KSDataTable::Incident)
        m_pages->addTab(new KSTranslateIncidentDefaults(m_options), Defaults);
    else if (m_options.Table == KSDataTable::Project)
        m_pages->addTab(new KSTranslateProjectDefaults(m_options), Defaults);
}

KSTranslatePage& KSTranslatePSheet::PageAt(int index) const
{
    return static_cast<KSTranslatePage&>(*m_pages->widget(index));
}

void KSTranslatePSheet::TurnTo(int index)
{
    PageAt(m_shown).Store();
    m_shown = index;
    PageAt(m_shown).Load();
}

void KSTranslatePSheet::TakeWhatEveryPageShows()
{
    PageAt(m_shown).Store();
    for (int index = 0; index < m_pages->count(); ++index) {
        if (index != m_shown) {
            PageAt(index).Load();
            PageAt(index).Store();
        }
    }
}

void KSTranslatePSheet::accept()
{
    TakeWhatEveryPageShows();
    if (m_options.QuoteChar == m_options.Separator) {
        m_pages->setCurrentIndex(0);
        ui::Warn(SameDelimiters);
        return;
    }
    m_options.CompleteFieldOrder();
    Dialog::accept();
}
