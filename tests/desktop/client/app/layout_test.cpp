// How the windows of records look in a small and in a large main window. With KORVANE_SCREENSHOTS set, each
// page is also saved as a picture to be looked at.
#include "desktop/framework/commands.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/mainwindow.h"
#include "records/records.h"
#include "tests/support/client/clienttest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <functional>
#include <gmock/gmock.h>

namespace {

using ClientLayout = ClientTest;

/// The texts of the visible labels and buttons of the window for which `isAmiss` holds.
std::vector<std::string> TextsWhere(const QWidget& window,
                                    const std::function<bool(const QWidget&, const QString&)>& isAmiss)
{
    std::vector<std::string> amiss;
    const auto check = [&](const QWidget* control, const QString& text) {
        if (control->isVisible() && !text.isEmpty() && isAmiss(*control, text))
            amiss.push_back(text.toStdString());
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(label, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button, button->text());
    return amiss;
}

/// The labels and buttons whose text does not fit, or that stick out of the window.
std::vector<std::string> CutOff(const QWidget& window)
{
    return TextsWhere(window, [&window](const QWidget& control, const QString&) {
        const QRect place(control.mapTo(&window, QPoint()), control.size());
        return control.width() < control.sizeHint().width() || !window.rect().contains(place);
    });
}

std::vector<std::string> HiddenTabs(const QTabBar& tabs)
{
    std::vector<std::string> hidden;
    for (int tab = 0; tab < tabs.count(); ++tab)
        if (!tabs.rect().contains(tabs.tabRect(tab)))
            hidden.push_back(tabs.tabText(tab).toStdString());
    return hidden;
}

QChar Mnemonic(const QString& text)
{
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() && text[at + 1] != '&' ? text[at + 1].toUpper() : QChar();
}

/// The labels and buttons whose Alt key would also open a menu of the menu bar.
std::vector<std::string> ClashesWithTheMenuBar(const QWidget& window)
{
    QString menus;
    for (const QAction* menu : ui::MainWindow::Current()->menuBar()->actions())
        menus += Mnemonic(menu->text());
    return TextsWhere(window, [&menus](const QWidget&, const QString& text) {
        return !Mnemonic(text).isNull() && menus.contains(Mnemonic(text));
    });
}

struct RecordWindow {
    const char* name;
    std::function<KSRecord&()> store;
    std::vector<const ui::Command*> pages;
};

TEST_F(ClientLayout, EveryPageShowsItsTabsLabelsAndButtonsWholeAndTheirKeysLeaveTheMenusFree)
{
    using namespace Cmd;
    const RecordWindow windows[] = {
        {"incident",
         []() -> KSRecord& { return StoreIncident("Crash", StoreProject("/Tools")); },
         {&IncidentGeneralPage, &IncidentAttributesPage, &IncidentContactsPage, &IncidentDescriptionPage,
          &IncidentDocumentsPage, &IncidentHistoryPage, &IncidentIncidentsPage, &IncidentResolutionPage,
          &IncidentSourcesPage, &IncidentWorkaroundPage}},
        {"project",
         []() -> KSRecord& { return StoreProject("/Tallybook"); },
         {&ProjectVersionsPage, &ProjectAccountPage, &ProjectDescriptionPage, &ProjectProjectsPage,
          &ProjectIncidentsPage}},
        {"account",
         []() -> KSRecord& { return StoreAccount("HARBOR", "Harborlight Marine Supply"); },
         {&AccountDescriptionPage, &AccountContactsPage, &AccountProjectsPage}},
        {"contact",
         []() -> KSRecord& { return StoreContact("Elena", "Voss"); },
         {&ContactCommunicationPage, &ContactAddressPage, &ContactDescriptionPage, &ContactIncidentsPage}},
    };
    for (const RecordWindow& window : windows) {
        App().OpenRecordDocument(window.store());
        Settle();
        QWidget& form = ActiveWindow();
        for (const QSize size : {QSize(800, 600), QSize(1600, 1000)}) {
            Frame().resize(size);
            form.showMaximized();
            const std::string where = std::string(window.name) + "-" + std::to_string(size.width()) + "x" +
                                      std::to_string(size.height());
            for (const ui::Command* page : window.pages) {
                Trigger(*page);
                Settle();
                const std::string name = where + "-" + QString(page->text).remove('&').toStdString();
                EXPECT_THAT(CutOff(form), testing::IsEmpty()) << name;
                EXPECT_THAT(HiddenTabs(*form.findChild<QTabBar*>()), testing::IsEmpty()) << name;
                EXPECT_THAT(ClashesWithTheMenuBar(form), testing::IsEmpty()) << name;
                Screenshot(Frame(), name);
            }
        }
    }
}

TEST_F(ClientLayout, AtTheFirstStartTheToolbarsShowEveryButtonInASmallWindow)
{
    Frame().resize(800, 600);
    Settle();
    ui::ChildWindow& browser = Window("Korvane Browser");
    browser.resize(browser.mdiArea()->viewport()->width(), browser.height());
    Settle();
    for (const QToolBar* bar : Frame().findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (!action->isSeparator()) {
                EXPECT_TRUE(bar->widgetForAction(action)->isVisible()) << action->text().toStdString();
            }
        }
    }
    Screenshot(Frame(), "client-800x600");
}

} // namespace
