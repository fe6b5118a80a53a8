// The fixture of the tests on the windows of projects, accounts and contacts.
#pragma once

#include "records/records.h"
#include "tests/support/client/clienttest.h"

#include <QDialog>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using ui::Answer;

class EntityWindowTest : public ClientTest {
protected:
    using ClientTest::ClientTest;

    /// Opens or activates the record's window, on that tab if one is named.
    static QWidget& Open(KSRecord& record, const std::string& tab = {})
    {
        App().OpenRecordDocument(record);
        Settle();
        if (!tab.empty())
            Choose(ActiveWindow(), "tabs", tab);
        return ActiveWindow();
    }

    static std::string Title() { return ActiveWindow().windowTitle().toStdString(); }

    /// Fetches the project, and no other, unless it is cached.
    static KSProject& Project(const std::string& path)
    {
        KSProjectList& projects = App().Cache().Projects;
        if (!projects.FindByName(path))
            App().FetchAll(KSEntity::Project, projects, "WHERE Name = '" + path + "'", KSFetch::Rows);
        if (!projects.FindByName(path))
            throw std::runtime_error("There is no project " + path);
        return *projects.FindByName(path);
    }

    /// Selects the rows of a list that have these texts in the column.
    static void Select(const QWidget& root, const char* list, const std::vector<std::string>& texts,
                       int column = 0)
    {
        const std::vector<std::string> items = ItemsOf(root, list, column);
        std::vector<int> rows;
        for (const std::string& text : texts)
            rows.push_back(static_cast<int>(std::ranges::find(items, text) - items.begin()));
        SelectRows(root, list, rows);
    }

    /// Arms a pick list of that caption.
    void ExpectPick(const std::string& caption, std::vector<std::string> texts, int column = 0)
    {
        ExpectDialog(caption, [texts = std::move(texts), column](QDialog& dialog) {
            Select(dialog, "records", texts, column);
            Click(dialog, "ok");
        });
    }

    /// Exits, storing the changes that are asked about, and starts again.
    void RestartStoringAll()
    {
        ExpectMessage("into the data source?", Answer::YesAll);
        Restart();
    }

    static constexpr int SubjectColumn = 1;
};
