#include "admin/app/mainframe.h"

#include "desktop/framework/commands.h"

#include <QMenuBar>
#include <QToolBar>

KAMainFrame::KAMainFrame()
{
    using ui::Separator;
    // clang-format off
    Fill(*menuBar(), {
        ui::Menu("&File", {
            ui::Menu("&New", {Cmd::NewUser, Cmd::NewGroup, Cmd::NewReport}),
            Cmd::Open, RecentFilesMenu(), Cmd::Close, Separator,
            Cmd::Save, Cmd::SaveAs, Separator,
            Cmd::Import, Cmd::Export, Separator,
            Cmd::DumpDatasource, Cmd::LoadDatasource, Separator,
            Cmd::Print, Cmd::PrintPreview, Cmd::PrintSetup, Separator,
            Cmd::SendMail, Separator,
            Cmd::Exit}),
        EditMenu({Cmd::Configure}),
        ViewMenu(),
        DatasourceMenu(),
        ActionsMenu(),
        WindowMenu({Cmd::WindowProjects, Cmd::WindowGroups, Cmd::WindowUsers, Cmd::WindowReports}),
        HelpMenu()});

    Fill(Toolbar(), {
        Cmd::NewUser, Cmd::NewGroup, Cmd::Open, Cmd::Save, Separator,
        Cmd::Insert, Cmd::Update, Cmd::Refresh, Cmd::Delete, Separator,
        Cmd::Print, Cmd::About, Cmd::ContextHelp});
    // clang-format on
}
