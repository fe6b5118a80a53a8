// The translator's pages.
#include "tests/desktop/interchange/transfer/transfertest.h"

#include "desktop/interchange/translator/translatesheet.h"
#include "tests/support/repeated.h"
#include "tests/support/windows/filebrowsing.h"

#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Translator : public TransferTest {
protected:
    void Translate(KSDataTable table, KSDirection direction, const Script& script)
    {
        options.Table = table;
        ExpectDialog("translator", [&](QDialog& sheet) {
            script(sheet);
            Click(sheet, "ok");
        });
        EXPECT_TRUE(KSTranslatePSheet("Importing", options, direction).Run());
    }

    void OpenTemplate(QDialog& sheet, std::string_view bytes)
    {
        ASSERT_TRUE(core::WriteFile(templateFile, bytes));
        Choose(sheet, "pages", "Template");
        ExpectFileDialog(templateFile);
        Click(sheet, "open");
    }

    KSTranslateOptions options;
    std::filesystem::path templateFile = Scratch() / "mine.kst";
};

TEST_F(Translator, TheDataMapOrdersTheColumns)
{
    Translate(KSDataTable::Project, KSDirection::Export, [](QDialog& sheet) {
        EXPECT_THAT(ItemsOf(sheet, "pages"), ElementsAre("Parameters", "Data Map", "Template"));
        Choose(sheet, "pages", "Data Map");
        EXPECT_FALSE(Find(sheet, "add").isEnabled() || Find(sheet, "remove").isEnabled());
        Click(sheet, "addAll");
        Click(sheet, "removeAll");
        EXPECT_THAT(ItemsOf(sheet, "available"), ElementsAre("Name", "Description", "Lead", "AccountCode"));

        DoubleClickRow(sheet, "available", 2);
        SelectRows(sheet, "order", {0});
        Click(sheet, "addAll");
        EXPECT_THAT(ItemsOf(sheet, "order"), ElementsAre("Name", "Description", "AccountCode", "Lead"));
        DoubleClickRow(sheet, "order", 1);
    });
    EXPECT_THAT(options.FieldOrder, ElementsAre(0, 3, 2));

    Translate(KSDataTable::User, KSDirection::Import, [](QDialog&) {});
    EXPECT_THAT(options.FieldOrder, ElementsAre(0, 1));
    EXPECT_EQ(options.Recovery, KSRecovery::None);
}

TEST_F(Translator, DelimitersAreSingleDifferentCharacters)
{
    Translate(KSDataTable::Account, KSDirection::Export, [&](QDialog& sheet) {
        Type(sheet, "nullText", "none");
        Type(sheet, "textDelimiter", ",;");
        ExpectMessage("must be different");
        Click(sheet, "ok");
        Type(sheet, "textDelimiter", "~~x");
        Type(sheet, "fieldDelimiter", "");
    });
    EXPECT_EQ(options.NullText + options.QuoteChar + options.Separator, "none~,");
}

TEST_F(Translator, DefaultsReachTheImportedRecords)
{
    StoreUser("ann");
    StoreAccount("ACME", "Acme");
    ForgetRecords();
    Import("Projects", "/Tools,nobody\n", [](QDialog& sheet) {
        Map(sheet, {"Name", "Lead"});
        Choose(sheet, "pages", "Recovery");
        EXPECT_EQ(TextOf(sheet, "rejectFile"), "Reject.txt");
        Click(sheet, "default");
        Screenshot(sheet, "recovery");
        Choose(sheet, "pages", "Defaults");
        Choose(sheet, "lead", "ann");
        Choose(sheet, "account", "ACME");
        Type(sheet, "version", "0.9");
        Screenshot(sheet, "projectdefaults");
    });
    ASSERT_TRUE(StoreAll(KSEntity::Project));
    EXPECT_EQ(database.Value("SELECT Name, Lead, AccountCode FROM Project"), "/Tools|ann|ACME");

    ForgetRecords();
    Import("Incidents", "Crash,Parked\n", [](QDialog& sheet) {
        Map(sheet, {"Subject", "Status"});
        Choose(sheet, "pages", "Defaults");
        Choose(sheet, "project", "/Tools");
        EXPECT_EQ(TextOf(sheet, "version"), "0.9");
        Choose(sheet, "status", "Open");
        Type(sheet, "date", "01/02/2003 04:05:06");
        Screenshot(sheet, "incidentdefaults");
    });
    ASSERT_TRUE(StoreAll(KSEntity::Incident));
    EXPECT_EQ(database.Value("SELECT ProjectName, VersionName, Status, AssignID, StartDate FROM Incident"),
              "/Tools|0.9|Open|ann|2003-01-02 04:05:06");
}

TEST_F(Translator, AnImportUsesWhatThePagesShowWhetherOrNotTheyWereLookedAt)
{
    // Incidents that nobody was assigned to, as an export writes them; the last visit looks at every page.
    const std::vector<std::vector<std::string>> visits = {{"Data Map"},
                                                          {"Data Map", "Defaults"},
                                                          {"Data Map", "Recovery"},
                                                          {"Data Map", "Recovery", "Defaults"}};
    std::vector<KSTime> assigned;
    std::string shownRule, shownDate;
    for (const std::vector<std::string>& pages : visits) {
        const std::string subject = "Crash " + std::to_string(assigned.size());
        Import("Incidents", subject + ",NULL\n", [&](QDialog& sheet) {
            Map(sheet, {"Subject", "AssignDate"});
            for (const std::string& page : pages)
                Choose(sheet, "pages", page);
            if (pages.size() == 3) {
                shownDate = TextOf(sheet, "date");
                Choose(sheet, "pages", "Recovery");
                for (const char* rule : {"reject", "fail", "default"})
                    shownRule += Find<QRadioButton>(sheet, rule).isChecked() ? rule : "";
            }
        });
        const KSIncident* imported = app.Cache().Incidents.FindText(subject);
        ASSERT_TRUE(imported) << subject;
        assigned.push_back(imported->AssignDate);
    }
    // Looking at the Recovery page chooses no rule, so no default fills what the file leaves empty.
    EXPECT_EQ(shownRule, "");
    EXPECT_NE(KSDateTime::Parse(shownDate), NullTime);
    EXPECT_THAT(assigned, testing::Each(NullTime));
}

TEST_F(Translator, ADefaultThatTheTemplateNamesButThePageCannotShowIsNotUsed)
{
    KSTranslateOptions foreign;
    foreign.Table = KSDataTable::Incident;
    foreign.Recovery = KSRecovery::Default;
    foreign.DefaultStatus = "Parked";
    foreign.FieldOrder = {8};
    for (const bool looked : {false, true}) {
        Import("Incidents", "Hang " + std::to_string(looked) + "\n", [&](QDialog& sheet) {
            OpenTemplate(sheet, foreign.ToTemplate());
            if (looked) {
                Choose(sheet, "pages", "Defaults");
                EXPECT_EQ(TextOf(sheet, "status"), "");
            }
        });
        const KSIncident* imported = app.Cache().Incidents.FindText("Hang " + std::to_string(looked));
        ASSERT_TRUE(imported);
        EXPECT_EQ(imported->Status, "") << looked;
    }
}

TEST_F(Translator, TheDefaultVersionTakesWholeCharactersAsFarAsItsColumnHoldsThem)
{
    const std::string version = Repeated(Smile, 32);
    Import("Projects", "/Tools\n", [&](QDialog& sheet) {
        Map(sheet, {"Name"});
        Choose(sheet, "pages", "Recovery");
        Click(sheet, "default");
        Choose(sheet, "pages", "Defaults");
        Type(sheet, "version", version + std::string(Smile));
        EXPECT_EQ(TextOf(sheet, "version"), version);
        EXPECT_EQ(LimitNote(sheet), "Default Version holds at most 32 characters");
        Screenshot(sheet, "projectdefaultsfull");
    });
    ASSERT_TRUE(StoreAll(KSEntity::Project));
    EXPECT_EQ(database.Value("SELECT VersionName FROM Project_Versions WHERE ProjectName = '/Tools'"),
              version);
}

TEST_F(Translator, ATemplateIsSavedAndOpenedAgain)
{
    Translate(KSDataTable::Contact, KSDirection::Import, [&](QDialog& sheet) {
        Choose(sheet, "fieldDelimiter", "|");
        Map(sheet, {"LastName", "<Ignore>", "<Ignore>"});
        Choose(sheet, "pages", "Recovery");
        Click(sheet, "fail");
        // A reject file is made when the first line is rejected.
        const std::filesystem::path rejects = Scratch() / "rejects.txt";
        ExpectFileDialog(rejects);
        Click(sheet, "browse");
        EXPECT_EQ(TextOf(sheet, "rejectFile"), rejects.native());
        Type(sheet, "rejectFile", "mine.txt");
        Choose(sheet, "pages", "Defaults");
        Choose(sheet, "contactType", ItemsOf(sheet, "contactType").back());
        Screenshot(sheet, "contactdefaults");
        Choose(sheet, "pages", "Template");
        Type(sheet, "name", "Address book");
        Screenshot(sheet, "template");
        ExpectFileDialog(templateFile);
        Click(sheet, "save");
    });
    const KSTranslateOptions saved = std::exchange(options, {});
    const std::string bytes = core::ReadFile(templateFile).value();

    Translate(KSDataTable::Contact, KSDirection::Import, [&](QDialog& sheet) {
        OpenTemplate(sheet, bytes);
        for (const std::string& page : ItemsOf(sheet, "pages"))
            Choose(sheet, "pages", page);
    });
    EXPECT_EQ(options.ToTemplate(), saved.ToTemplate());

    options = {};
    Translate(KSDataTable::Account, KSDirection::Import, [&](QDialog& sheet) {
        ExpectMessage("Can not convert template of type Contacts to type Accounts");
        OpenTemplate(sheet, bytes);
        ExpectMessage("damaged");
        OpenTemplate(sheet, bytes.substr(1));
    });
    EXPECT_EQ(options.Separator, ',');
}

TEST_F(Translator, NoTemplateOrRejectFileIsAFileOfTheDatabaseOrNoFile)
{
    const RefusedPaths refused(database.File(), {.links = Scratch() / "refused", .extension = ".kst"});
    const auto refuseEach = [&](QDialog& sheet, const char* button, FileChoice choice) {
        for (const RefusedPath& path : Choosable(refused, choice)) {
            ExpectRefusedChoice(*this, path, choice);
            Click(sheet, button);
            VerifyExpectations();
        }
    };
    Translate(KSDataTable::Contact, KSDirection::Import, [&](QDialog& sheet) {
        Choose(sheet, "pages", "Recovery");
        refuseEach(sheet, "browse", FileChoice::Any);
        EXPECT_EQ(TextOf(sheet, "rejectFile"), "Reject.txt");
        Choose(sheet, "pages", "Template");
        Type(sheet, "name", "Address book");
        refuseEach(sheet, "open", FileChoice::ToOpen);
        refuseEach(sheet, "save", FileChoice::ToSave);
    });
    EXPECT_EQ(options.Name, "Address book");
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(Translator, ATemplateCanHaveMissingReferencesCreated)
{
    options.Name = "Old tracker";
    options.Table = KSDataTable::Incident;
    options.Recovery = KSRecovery::Create;
    options.FieldOrder = {8, 3, 1, 2, 13};
    Import("Incidents", "Crash,Parked,/New,1.0,bob\n", [&](QDialog& sheet) {
        OpenTemplate(sheet, options.ToTemplate());
        Choose(sheet, "pages", "Recovery");
    });
    EXPECT_EQ(ActiveWindow().windowTitle(), "Incidents - (1 items found)");
    EXPECT_TRUE(app.Cache().Configuration.GetParameters(ParameterKind::Status)->FindByName("Parked"));

    ASSERT_TRUE(StoreAll(KSEntity::User) && StoreAll(KSEntity::Project) && StoreAll(KSEntity::Incident));
    EXPECT_EQ(database.Count("Users WHERE UserID = 'bob'"), 1);
    EXPECT_EQ(database.Value("SELECT Name, Description FROM Project"), "/New|Import");
    EXPECT_EQ(database.Value("SELECT ProjectName, Status FROM Incident"), "/New|Parked");
}

TEST_F(Translator, ATemplatesRecoveryHoldsInTheImportsThatFollow)
{
    KSTranslateOptions strict;
    strict.Table = KSDataTable::Incident;
    strict.Recovery = KSRecovery::Reject;
    strict.RejectFile = "Refused.txt";
    const Script mapping = Mapping({"Subject", "Status"});
    Import("Incidents", "Crash,Open\n", [&](QDialog& sheet) {
        OpenTemplate(sheet, strict.ToTemplate());
        mapping(sheet);
    });

    ExpectMessage("Refused.txt");
    Import("Incidents", "Hang,Parked\nSlow,Open\n", [&](QDialog& sheet) {
        mapping(sheet);
        Choose(sheet, "pages", "Recovery");
        EXPECT_TRUE(Find<QRadioButton>(sheet, "reject").isChecked());
        EXPECT_EQ(TextOf(sheet, "rejectFile"), "Refused.txt");
        Screenshot(sheet, "recoveryafteratemplate");
    });
    EXPECT_EQ(ActiveWindow().windowTitle(), "Incidents - (1 items found)");
    EXPECT_EQ(core::ReadFile(Scratch() / "Refused.txt"), "Hang,Parked\n\n");
}

TEST_F(Translator, TheRejectFileIsChosenWithoutOpeningTheFilesListed)
{
    FolderOfDoubtfulFiles folder;
    Translate(KSDataTable::Contact, KSDirection::Import, [&](QDialog& sheet) {
        Choose(sheet, "pages", "Recovery");
        Type(sheet, "rejectFile", folder / "korvane.db-journal");
        ExpectDialog("Reject File", [](QDialog& dialog) {
            BrowseFiles(dynamic_cast<QFileDialog&>(dialog), "korv", "rejectfile");
            dialog.reject();
        });
        Click(sheet, "browse");
    });
    EXPECT_THAT(folder.Touched(), IsEmpty());
}

} // namespace
