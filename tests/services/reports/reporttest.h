// What the tests of printing share: a data source, logged on for the engine and the report library, the
// report definitions, and a printer that keeps the pages it is given.
#pragma once

#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "services/reports/korprint.h"
#include "tests/support/database/databasetest.h"
#include "tests/support/reports/pdfprinter.h"
#include "tests/support/windows/windowtest.h"

#include <functional>

class ReportTest : public DatabaseTest, public WindowSession {
protected:
    void TearDown() override
    {
        KRSetDirectory(nullptr);
        KRSetParent(nullptr);
        KRLogoff();
        KELogoff();
    }

    /// Runs a print that must succeed and tell of the file it wrote.
    void Print(const std::function<int()>& print)
    {
        ExpectMessage(PdfPrinter::Notice);
        EXPECT_EQ(print(), KRResult::Ok);
    }

    KSLogonBlock logon{database.Name(), TestDatabase::Administrator, TestDatabase::Password,
                       LogonFlag::KeepSession};
    KSReportList definitions;
    PdfPrinter printer;
};
