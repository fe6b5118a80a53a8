// How the incident's window looks in a small and in a large main window. With KORVANE_SCREENSHOTS set, each
// page is also saved as a picture to be looked at.
#include "tests/desktop/client/incident/incidenttest.h"

#include "desktop/framework/commands.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>
#include <gmock/gmock.h>

namespace {

using IncidentLayout = IncidentTest;

/// The labels and buttons whose text does not fit, or that stick out of the window.
std::vector<std::string> CutOff(const QWidget& window)
{
    std::vector<std::string> cut;
    const auto check = [&](const QWidget* control, const QString& text) {
        if (!control->isVisible() || text.isEmpty())
            return;
        const QRect place(control->mapTo(&window, QPoint()), control->size());
        if (control->width() < control->sizeHint().width() || !window.rect().contains(place))
            cut.push_back(text.toStdString());
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(label, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button, button->text());
    return cut;
}

std::vector<std::string> HiddenTabs(const QTabBar& tabs)
{
    std::vector<std::string> hidden;
    for (int tab = 0; tab < tabs.count(); ++tab)
        if (!tabs.rect().contains(tabs.tabRect(tab)))
            hidden.push_back(tabs.tabText(tab).toStdString());
    return hidden;
}

TEST_F(IncidentLayout, EveryPageShowsItsTabsLabelsAndButtonsWholeInASmallAndALargeWindow)
{
    OpenStored("Crash");
    const ui::Command* pages[] = {
        &Cmd::IncidentGeneralPage,     &Cmd::IncidentAttributesPage, &Cmd::IncidentContactsPage,
        &Cmd::IncidentDescriptionPage, &Cmd::IncidentDocumentsPage,  &Cmd::IncidentHistoryPage,
        &Cmd::IncidentIncidentsPage,   &Cmd::IncidentResolutionPage, &Cmd::IncidentSourcesPage,
        &Cmd::IncidentWorkaroundPage,
    };
    for (const QSize size : {QSize(800, 600), QSize(1600, 1000)}) {
        Frame().resize(size);
        Form().showMaximized();
        const std::string folder = std::to_string(size.width()) + "x" + std::to_string(size.height());
        Screenshot(Frame(), "incident-" + folder);
        for (const ui::Command* page : pages) {
            Trigger(*page);
            Settle();
            const std::string name = QString(page->text).remove('&').toStdString();
            EXPECT_THAT(CutOff(Form()), testing::IsEmpty()) << name << " at " << folder;
            EXPECT_THAT(HiddenTabs(*Form().findChild<QTabBar*>()), testing::IsEmpty())
                << name << " at " << folder;
            Screenshot(Frame(), "incident-" + folder + "-" + name);
        }
    }
}

} // namespace
