#include "desktop/client/app/mainframe.h"

#include "desktop/client/app/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>

using ui::Separator;

KMMainFrame::KMMainFrame() : m_findBox(ui::LineEdit("findText"))
{
    Fill(*menuBar(),
         {FileMenu(), EditMenu({Cmd::Preferences}), ViewMenu(), DatasourceMenu(), SearchMenu(), ActionsMenu(),
          WindowMenu({Cmd::WindowBrowser, Cmd::WindowAccounts, Cmd::WindowContacts, Cmd::WindowIncidents,
                      Cmd::WindowProjects, Cmd::WindowNotifications}),
          HelpMenu()});
    FillToolbar();
    AddFindBox();
    KMMainFrame::UpdateCommands(); // The logon dialog comes up before the program first falls idle.
}

ui::MenuItem KMMainFrame::FileMenu()
{
    // clang-format off
    return ui::Menu("&File", {
        ui::Menu("&New", {Cmd::NewIncident, Cmd::NewProject, Cmd::NewContact, Cmd::NewAccount}),
        Cmd::Open, RecentFilesMenu(), Cmd::Close, Separator,
        Cmd::Save, Cmd::SaveAs, Separator,
        Cmd::Import, Cmd::Export, Separator,
        Cmd::Print, Cmd::PrintPreview, Cmd::PrintGraph, Cmd::PrintSetup, Separator,
        Cmd::SendMail, Separator,
        Cmd::Exit});
    // clang-format on
}

ui::MenuItem KMMainFrame::SearchMenu()
{
    // clang-format off
    return ui::Menu("&Search", {
        Cmd::Find, Cmd::FindNext, Separator,
        Cmd::FetchAllIncidents, Cmd::FetchAllProjects, Cmd::FetchAllContacts, Cmd::FetchAllAccounts, Separator,
        ui::Menu(Cmd::ExecuteQuery.text, {}, [this](QMenu& menu) { AddSavedQueries(menu); }),
        Cmd::BuildQuery});
    // clang-format on
}

void KMMainFrame::AddSavedQueries(QMenu& menu)
{
    for (const KSQueryPtr& query : App().Settings().Templates) {
        QAction* item = menu.addAction(Icons::Query, ui::MenuText(ui::ToQt(query->Title)), this,
                                       [query] { App().RunQuery(query, nullptr); });
        item->setStatusTip(Cmd::ExecuteQuery.tip);
        item->setWhatsThis(Cmd::ExecuteQuery.tip);
    }
    if (menu.isEmpty())
        menu.addAction(ClientTexts::NoQueries)->setEnabled(false);
}

void KMMainFrame::FillToolbar()
{
    // clang-format off
    Fill(Toolbar(), {
        Cmd::NewIncident, Cmd::NewProject, Cmd::NewContact, Cmd::NewAccount, Cmd::Open, Cmd::Save, Separator,
        Cmd::Insert, Cmd::Update, Cmd::Refresh, Cmd::Delete, Separator,
        Cmd::Print, Cmd::SendMail, Cmd::About, Cmd::ContextHelp});
    // clang-format on
}

void KMMainFrame::AddFindBox()
{
    constexpr int WidthInCharacters = 30;
    m_findBox->setFixedWidth(WidthInCharacters * fontMetrics().averageCharWidth());
    m_findBox->setPlaceholderText(ClientTexts::FindPlaceholder);
    m_findBox->setAccessibleName(ClientTexts::FindPlaceholder);
    m_findBox->setStatusTip(Cmd::Find.tip);
    m_findBox->setClearButtonEnabled(true);
    m_findBox->addAction(Icons::Find, QLineEdit::LeadingPosition);
    connect(m_findBox, &QLineEdit::textChanged, this,
            [](const QString& text) { App().Settings().LastSearchText = ui::FromQt(text); });
    connect(m_findBox, &QLineEdit::returnPressed, this, [this] { Execute(Cmd::FindNext); });

    auto* gap = new QWidget;
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar().addWidget(gap);
    Toolbar().addWidget(m_findBox);

    Handle(Cmd::Find, [this] {
        Toolbar().show();
        m_findBox->setFocus(Qt::ShortcutFocusReason);
        m_findBox->selectAll();
    }).When([this] { return ActiveWindow() && ActiveWindow()->GetDocument(); });
}

void KMMainFrame::UpdateCommands()
{
    KSMainFrame::UpdateCommands();
    m_findBox->setEnabled(IsEnabled(Cmd::Find));
}
