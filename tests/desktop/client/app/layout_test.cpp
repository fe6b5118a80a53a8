// How the windows of records look in a small and in a large main window. With KORVANE_SCREENSHOTS set, each
// page is also saved as a picture to be looked at.
#include "desktop/framework/commands.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/mainwindow.h"
#include "platform/ui/tabstrip.h"
#include "records/records.h"
#include "tests/support/client/clienttest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include <functional>
#include <gmock/gmock.h>
#include <set>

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

/// The tabs that lie outside the strip, or are too small for their text.
std::vector<std::string> HiddenTabs(const ui::TabStrip& tabs)
{
    std::vector<std::string> hidden;
    for (int tab = 0; tab < tabs.Count(); ++tab) {
        const QRect place = tabs.TabRect(tab);
        if (!tabs.rect().contains(place) || place.width() < tabs.TabSizeHint(tab).width() ||
            place.height() < tabs.TabSizeHint(tab).height())
            hidden.push_back(tabs.TabText(tab).toStdString());
    }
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
                EXPECT_THAT(HiddenTabs(*form.findChild<ui::TabStrip*>()), testing::IsEmpty()) << name;
                EXPECT_THAT(ClashesWithTheMenuBar(form), testing::IsEmpty()) << name;
                Screenshot(Frame(), name);
            }
        }
    }
}

TEST_F(ClientLayout, TabsThatDoNotFitWrapIntoFullRowsWithTheSelectedOneNextToThePage)
{
    App().OpenRecordDocument(StoreIncident("Crash", StoreProject("/Tools")));
    Settle();
    QWidget& form = ActiveWindow();
    Frame().resize(800, 600);
    form.showMaximized();
    Settle();
    const auto& tabs = *form.findChild<ui::TabStrip*>();
    const auto rowOf = [&tabs](int tab) { return tabs.TabRect(tab).top(); };
    const auto bottomRow = [&] {
        int bottom = 0;
        for (int tab = 0; tab < tabs.Count(); ++tab)
            bottom = std::max(bottom, rowOf(tab));
        return bottom;
    };
    ASSERT_EQ(tabs.Count(), 10);
    ASSERT_GT(bottomRow(), 0) << "The tabs fit in one row";
    std::set<int> rows, fullRows;
    for (int tab = 0; tab < tabs.Count(); ++tab) {
        rows.insert(rowOf(tab));
        if (tabs.TabRect(tab).right() == tabs.rect().right())
            fullRows.insert(rowOf(tab));
    }
    EXPECT_EQ(fullRows, rows);
    EXPECT_THAT(HiddenTabs(tabs), testing::IsEmpty());
    EXPECT_EQ(rowOf(tabs.Current()), bottomRow());

    int above = 0;
    while (rowOf(above) == bottomRow())
        ++above;
    const std::string text = tabs.TabText(above).toStdString();
    Choose(form, "tabs", text);
    EXPECT_EQ(TextOf(form, "tabs"), text);
    EXPECT_EQ(rowOf(above), bottomRow());
    EXPECT_THAT(HiddenTabs(tabs), testing::IsEmpty());

    Frame().resize(1600, 1000);
    Settle();
    EXPECT_EQ(bottomRow(), 0) << "The tabs stay in rows in a wide window";
    EXPECT_THAT(HiddenTabs(tabs), testing::IsEmpty());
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
