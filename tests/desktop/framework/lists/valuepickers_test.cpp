// The two controls in which parameter values are chosen.
#include "desktop/framework/dialogs/parametercombobox.h"
#include "desktop/framework/dialogs/possiblevaluesdialog.h"
#include "desktop/framework/windows/mainframe.h"
#include "records/parameter.h"
#include "tests/support/framework/apptest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using ValuePickers = AppTest;

TEST_F(ValuePickers, TheComboBoxDescribesItsItemsAndOutlivesThem)
{
    KSParameterList parameters;
    KSParameter& open = parameters.AddNew();
    open.Name = "Open";
    open.Description = "Nobody has looked at it yet";
    KSParameterComboBox box;
    box.AddRecord(open);
    ShowWindow(box);

    box.showPopup();
    EXPECT_EQ(TextOf(*frame, "statusText"), "Nobody has looked at it yet");
    box.hidePopup();
    parameters.DeleteAll();
    box.showPopup();
    EXPECT_EQ(TextOf(*frame, "statusText"), "");
    EXPECT_EQ(box.CurrentRecord(), nullptr);
    box.hidePopup();
}

TEST_F(ValuePickers, PossibleValuesGiveWhatWasSelectedAtOk)
{
    using enum KSPossibleValuesDialog::Choice;
    const struct {
        KSPossibleValuesDialog::Choice choice;
        const char* button;
        QStringList expected;
    } cases[] = {
        {Multiple, "ok", {"closed", "Open"}},
        {Multiple, "cancel", {"Open", "Gone", "closed"}},
        {Single, "ok", {"closed"}},
    };
    for (const auto& c : cases) {
        KSPossibleValuesDialog dialog(c.choice);
        dialog.SetValues({"Open", "closed", "Fixed"});
        dialog.SetSelection({"Open", "Gone", "closed"});
        ExpectDialog("Possible Values", [&](QDialog& shown) {
            EXPECT_THAT(ItemsOf(shown, "values"), ElementsAre("closed", "Fixed", "Open"));
            Screenshot(shown, "possiblevalues");
            Click(shown, c.button);
        });
        dialog.Run();
        EXPECT_EQ(dialog.GetSelection(), c.expected);
    }
}

} // namespace
