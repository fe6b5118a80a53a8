#include "desktop/framework/preferences/filterspage.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/lists/nodelist.h"
#include "desktop/framework/nodes/querynode.h"
#include "desktop/framework/settings/settings.h"
#include "platform/core/paths.h"
#include "platform/ui/controls.h"

#include <QLineEdit>

namespace {

/// Tells the page when the user toggles its start-up mark.
class MarkableQuery : public KSQueryNode {
public:
    MarkableQuery(KSQueryPtr query, std::function<void()> onToggled)
        : KSQueryNode(std::move(query)), m_onToggled(std::move(onToggled))
    {
    }

    void OnSelect() override
    {
        KSQueryNode::OnSelect();
        m_onToggled();
    }

private:
    std::function<void()> m_onToggled;
};

} // namespace

KSSQLPPage::KSSQLPPage(KSSettings& settings)
    : KSPreferencePage("filtersPage", "Filters", settings),
      m_directory(BindText(ui::LineEdit("filters"), settings.QueryDirectory)),
      m_queries(ui::Make<KSNodeList>("queries", KSQueryNode::Kind().columns))
{
    m_queries->setSelectionMode(QAbstractItemView::SingleSelection);
    m_queries->SetOpenAction([](KSNode&) {}); // so that Return toggles the mark and runs nothing
    m_queries->SetDeleteAction({});
    ui::Column{
        ui::Form{{"&Directory:", WithLocateButton(m_directory, "Filters Directory")}},
        "Click a &query to have it run at start-up, and again to take the mark away:", ui::Grow(m_queries)}
        .AttachTo(this);

    connect(m_directory, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (core::DirectoryExists(ui::FromQt(text)))
            Fill();
    });
}

void KSSQLPPage::showEvent(QShowEvent* event)
{
    KSPreferencePage::showEvent(event);
    if (!std::exchange(m_filled, true))
        Fill();
}

void KSSQLPPage::Fill()
{
    const std::vector<KSQueryPtr> before(m_settings.Templates.begin(), m_settings.Templates.end());
    m_settings.QueryDirectory = ui::FromQt(m_directory->text());
    m_settings.ScanTemplates(App().Session().Datasource());

    // The built-in queries have no file for a scan to find.
    for (const KSQueryPtr& query : before) {
        if (query->FileName.empty() && !m_settings.Templates.Find(query->Title))
            m_settings.Templates.Add(query);
    }

    KSNodes nodes;
    for (const KSQueryPtr& query : m_settings.Templates)
        nodes.push_back(std::make_shared<MarkableQuery>(query, [this] { OnEditChange(); }));
    m_queries->ShowNodes(nodes);
}
