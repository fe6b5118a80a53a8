#include "desktop/framework/reports/resultsetbox.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/settings/settings.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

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
    for (const KSQueryPtr& query : App().Settings().Templates) {
        if (query->Kind == kind)
            AddQuery(query);
    }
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

void KSResultSetBox::AddQuery(const KSQueryPtr& query)
{
    const auto place = std::ranges::upper_bound(m_queries, query->Title, core::LessNoCase(), &KSQuery::Title);
    const int index = static_cast<int>(place - m_queries.begin());
    m_queries.insert(place, query);
    m_query->insertItem(index, ui::ToQt(query->Title));
    m_query->setCurrentIndex(index);
}

void KSResultSetBox::BuildQuery()
{
    const auto query = std::make_shared<KSQuery>("", m_kind);
    if (!App().QueryBuilder(*query, window()))
        return;
    query->Kind = m_kind;
    AddQuery(query);
    App().Settings().Templates.Add(query);
    App().BroadcastUpdate(nullptr, KSUpdate::QueriesChanged, nullptr);
}

void KSResultSetBox::EnableQueryControls()
{
    m_query->setEnabled(m_byQuery->isChecked());
    m_build->setEnabled(m_byQuery->isChecked() && App().QueryBuilder);
}
