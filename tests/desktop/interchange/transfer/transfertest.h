// The fixture of the import and export tests: a program that offers all six entities, logged on.
#pragma once

#include "desktop/framework/commands.h"
#include "desktop/framework/settings/windowstate.h"
#include "desktop/framework/windows/mainframe.h"
#include "desktop/interchange/transfer/datasetdialog.h"
#include "desktop/interchange/transfer/interchangeapp.h"
#include "platform/core/files.h"
#include "records/records.h"
#include "tests/support/framework/apptest.h"
#include "tests/support/framework/refusedchoices.h"

#include <gmock/gmock.h>

class TransferApp : public KSInterchangeApp {
public:
    TransferApp() : KSInterchangeApp(KSWindowOwner::Desktop) {}

    bool Logon() override { return KSApp::Logon() && ReadDatasourceSettings() && RefreshCommonLists(); }

private:
    bool ChooseDataset(ui::Text caption) override
    {
        KSDatasetChoiceDialog dialog(caption, TranslateOptions());
        dialog.AddDataset(KSDataTable::Group);
        dialog.AddDataset(KSDataTable::User);
        return dialog.Run();
    }
};

class TransferTest : public DatabaseWindowTest {
protected:
    using Script = std::function<void(QDialog&)>;

    explicit TransferTest(DatabaseKind kind = DatabaseKind::SQLite) : DatabaseWindowTest(kind)
    {
        app.InitInstance();
        frame = std::make_unique<KSMainFrame>();
        ShowWindow(*frame);
        ExpectLogon();
        EXPECT_TRUE(app.Logon());
    }

    ~TransferTest() override
    {
        app.CloseAllWindows();
        Settle();
        frame.reset();
        app.ExitInstance();
    }

    /// Arms the translator, in which `translate` may work, and the question for the file, which
    /// `chooseFile` arms in place of choosing `file`.
    void ExpectRun(const Script& translate = {}, const std::function<void()>& chooseFile = {})
    {
        ExpectDialog("translator", [this, translate, chooseFile](QDialog& sheet) {
            if (translate)
                translate(sheet);
            if (chooseFile)
                chooseFile();
            else
                ExpectFileDialog(file);
            Click(sheet, "ok");
        });
    }

    /// Goes through the Import or the Export command.
    void Run(const ui::Command& command, const std::string& dataset, const Script& translate = {},
             const std::function<void()>& chooseFile = {})
    {
        ExpectDialog("datasetDialog", [dataset](QDialog& dialog) {
            Choose(dialog, "dataset", dataset);
            Screenshot(dialog, "dataset");
            Click(dialog, "ok");
        });
        ExpectRun(translate, chooseFile);
        Trigger(command);
        VerifyExpectations();
    }

    void Import(const std::string& dataset, std::string_view text, const Script& translate = {})
    {
        ASSERT_TRUE(core::WriteFile(file, text));
        Run(Cmd::Import, dataset, translate);
    }

    /// On the Data Map, puts these columns into the order.
    static void Map(QDialog& sheet, const std::vector<std::string>& columns)
    {
        Choose(sheet, "pages", "Data Map");
        for (const std::string& column : columns) {
            const std::vector<std::string> available = ItemsOf(sheet, "available");
            SelectRows(sheet, "available", {int(std::ranges::find(available, column) - available.begin())});
            Click(sheet, "add");
        }
    }

    static Script Mapping(std::vector<std::string> columns)
    {
        return [columns = std::move(columns)](QDialog& sheet) { Map(sheet, columns); };
    }

    bool StoreAll(KSEntity entity) { return app.ModifyAll(entity, app.Cache().List(entity)); }

    TransferApp app;
    std::unique_ptr<KSMainFrame> frame;
    std::filesystem::path file = Scratch() / "records.dat";
};
