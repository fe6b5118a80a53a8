// The desktop client's browser, list and query windows, from one run to the next.
#include "tests/support/client/clienttest.h"

#include "platform/ui/childwindow.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

using ClientWindows = ClientTest;

TEST_F(ClientWindows, FirstStartShowsTheBrowserAboveTheIncidents)
{
    EXPECT_THAT(Captions(), ElementsAre("Korvane Browser", "Incidents - (0 items found)"));
    Screenshot(Frame(), "client-first-start");
    Restart();
    EXPECT_THAT(Captions(), ElementsAre("Korvane Browser", "Incidents - (0 items found)"));
}
