#include "desktop/client/browser/browserwindow.h"

#include "desktop/client/app/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/nodetree.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/mainwindow.h"

#include <QComboBox>
#include <QToolBar>

namespace {

constexpr std::uint32_t Relations = KSTreeRelation::Children | KSTreeRelation::Incidents |
                                    KSTreeRelation::Contacts | KSTreeRelation::Accounts;

} // namespace

KMBrowserTreeWindow::KMBrowserTreeWindow(const QString& title)
    : KSTreeWindow(ui::Make<KSProjectTree>("projectTree", App().Cache().Projects, Relations), title),
      m_queries(ui::ComboBox("queries"))
{
    SetHelpTopic("browser");
    AddToolbar();
    FillQueries();
}

void KMBrowserTreeWindow::AddToolbar()
{
    constexpr int QueryCharacters = 12;
    m_queries->setMinimumContentsLength(QueryCharacters);
    m_queries->setToolTip(ClientTexts::SavedQueries);
    m_queries->setAccessibleName(ClientTexts::SavedQueries);

    auto* bar = ui::Make<QToolBar>("browserToolbar");
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    bar->setIconSize({iconSize, iconSize});
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    ui::MainWindow& frame = *ui::MainWindow::Current();
    frame.Fill(*bar, {Cmd::FetchAllIncidents, Cmd::FetchAllProjects, Cmd::FetchAllContacts,
                      Cmd::FetchAllAccounts, ui::Separator});
    bar->addWidget(m_queries);

    // The window's own action, so that it works at the first click while another window is the active one.
    m_execute =
        bar->addAction(Cmd::ExecuteQuery.icon, Cmd::ExecuteQuery.text, this, [this] { ExecuteQuery(); });
    m_execute->setStatusTip(Cmd::ExecuteQuery.tip);
    m_execute->setWhatsThis(Cmd::ExecuteQuery.tip);
    bar->widgetForAction(m_execute)->setObjectName("executeQuery");

    frame.Fill(*bar, {Cmd::BuildQuery});
    AddBar(bar);
}

void KMBrowserTreeWindow::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    if (code == KSUpdate::QueryStarted)
        return SelectCurrentQuery();
    if (!hint)
        FillQueries();
    if (code != KSUpdate::QueriesChanged)
        KSTreeWindow::OnUpdate(sender, code, hint);
}

void KMBrowserTreeWindow::FillQueries()
{
    QStringList titles;
    for (const KSQueryPtr& query : App().Settings().Templates)
        titles.append(ui::ToQt(query->Title));
    titles.sort(Qt::CaseInsensitive);

    m_queries->clear();
    m_queries->addItems(titles);
    m_execute->setEnabled(!titles.isEmpty());
    SelectCurrentQuery();
}

void KMBrowserTreeWindow::SelectCurrentQuery()
{
    m_queries->setCurrentIndex(std::max(0, m_queries->findText(ui::ToQt(App().Settings().LastQueryTitle))));
}

void KMBrowserTreeWindow::ExecuteQuery()
{
    // By its title, since each logon reads the saved queries anew.
    if (const KSQueryPtr query = App().Settings().Templates.Find(ui::FromQt(m_queries->currentText())))
        App().RunQuery(query, nullptr);
}
