#include "desktop/framework/reports/resultsetbox.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/reports/texts.h"
#include "desktop/framework/settings/settings.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

KSResultSetBox::KSResultSetBox(const QString& title, KSQueryKind kind, bool hasSelection)
    : QGroupBox(title),
      m_kind(kind),
      m_all(ui::RadioButton("allDocuments", "&All documents")),
      m_selected(ui::RadioButton("selectedDocuments", "&Selected documents")),
      m_byQuery(ui::RadioButton("queryDocuments", "&Query documents")),
      m_query(ui::ComboBox("query")),
      m_build(ui::Button("build", "B&uild...", [this] { BuildQuery(); }))
{
    setObjectName("resultSet");
    ui::Column{
        m_all,
        m_selected,
        ui::Row{m_byQuery, ui::Grow(m_query), m_build},
    }
        .AttachTo(this);

    m_query->setAccessibleName("Query");
    ListQueries();
    m_selected->setEnabled(hasSelection);
    connect(m_byQuery, &QRadioButton::toggled, this, &KSResultSetBox::EnableQueryControls);
    SetChoice(KSResultSet::All, nullptr);
}

void KSResultSetBox::SetChoice(KSResultSet choice, const KSQueryPtr& query)
{
    m_all->setChecked(true);
    if (choice == KSResultSet::Query)
        m_byQuery->setChecked(true);
    else if (choice == KSResultSet::Selected && m_selected->isEnabled())
        m_selected->setChecked(true);
    m_query->setCurrentIndex(query ? m_query->findText(ui::ToQt(query->Title)) : -1);
    EnableQueryControls();
}

KSResultSet KSResultSetBox::Choice() const
{
    if (m_byQuery->isChecked())
        return KSResultSet::Query;
    return m_selected->isChecked() ? KSResultSet::Selected : KSResultSet::All;
}

KSQueryPtr KSResultSetBox::Query() const
{
    const int index = m_query->currentIndex();
    return Choice() == KSResultSet::Query && index >= 0 ? m_queries[index] : nullptr;
}

bool KSResultSetBox::IsComplete() const
{
    if (Choice() != KSResultSet::Query || Query())
        return true;
    ui::Warn(KSPrintText::QueryNeeded);
    m_query->setFocus();
    return false;
}

void KSResultSetBox::ListQueries()
{
    m_queries.clear();
    std::ranges::copy_if(App().Settings().Templates, std::back_inserter(m_queries),
                         [this](const KSQueryPtr& query) { return query->Kind == m_kind; });
    std::ranges::stable_sort(m_queries, core::LessNoCase(), &KSQuery::Title);
    m_query->clear();
    for (const KSQueryPtr& query : m_queries)
        m_query->addItem(ui::ToQt(query->Title));
}

void KSResultSetBox::BuildQuery()
{
    const KSQueryPtr before = Query();
    const KSQueryPtr built = App().QueryBuilder(m_kind, window());
    // Even a cancelled builder may have saved a query.
    ListQueries();
    SetChoice(KSResultSet::Query, built ? built : before);
}

void KSResultSetBox::EnableQueryControls()
{
    m_query->setEnabled(m_byQuery->isChecked());
    m_build->setEnabled(m_byQuery->isChecked() && App().QueryBuilder);
}
