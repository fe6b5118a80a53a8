// The desktop client over a few sample records, and a user who builds queries in it.
#pragma once

#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/settings/settings.h"
#include "records/incident.h"
#include "tests/support/client/clienttest.h"
#include "tests/support/reports/sampledata.h"

#include <QDialog>
#include <gmock/gmock.h>

class QueryTest : public ClientTest {
protected:
    using Script = std::function<void(QDialog&)>;

    explicit QueryTest(DatabaseKind kind = DatabaseKind::SQLite) : ClientTest(kind)
    {
        AddSampleRecords(database);
        App().RefreshCommonLists();
    }

    /// The script must end the builder.
    void Build(Script script)
    {
        ExpectDialog("Query Builder", std::move(script));
        Trigger(Cmd::BuildQuery);
        VerifyExpectations();
    }

    void RunTyped(const std::string& resultType, const std::string& title, const std::string& condition)
    {
        Build([&](QDialog& dialog) {
            Choose(dialog, "resultType", resultType);
            Type(dialog, "title", title);
            Type(dialog, "whereClause", condition);
            Click(dialog, "ok");
        });
    }

    static int RowOf(const QWidget& root, const char* list, const std::string& item)
    {
        const auto items = ItemsOf(root, list);
        return static_cast<int>(std::ranges::find(items, item) - items.begin());
    }

    static void AddCondition(QDialog& dialog, const std::string& column, const std::string& operand)
    {
        SelectRows(dialog, "availableColumns", {RowOf(dialog, "availableColumns", column)});
        Click(dialog, "add");
        Choose(dialog, "operand", operand);
    }

    void Pick(QDialog& dialog, const std::vector<std::string>& values)
    {
        ExpectDialog("Possible Values", [&](QDialog& picker) {
            std::vector<int> rows;
            for (const std::string& value : values)
                rows.push_back(RowOf(picker, "values", value));
            SelectRows(picker, "values", rows);
            Click(picker, "ok");
        });
        Click(dialog, "pickValues");
    }

    /// The numbers of the incidents in the active window, lowest first.
    static std::vector<int> Found()
    {
        std::vector<int> numbers;
        for (const KSRecord& record : *dynamic_cast<KSListWindow&>(ActiveWindow()).GetRecordList())
            numbers.push_back(dynamic_cast<const KSIncident&>(record).IncidentID);
        std::ranges::sort(numbers);
        return numbers;
    }

    static KSQueryPtr Saved(const std::string& title) { return App().Settings().Templates.Find(title); }
};
