#include "records/records.h"
#include "records/streams/filestream.h"
#include "tests/support/temporarydirectory.h"

#include <gtest/gtest.h>

TEST(Delimited, FieldsReadByTheFormat)
{
    const KSDelimitedFormat quoted{.quote = '"', .nullText = "NULL", .commentText = "#"};
    const KSDelimitedFormat bare{.separator = '\t', .nullText = "NULL"};
    const struct {
        const KSDelimitedFormat& format;
        const char* line;
        std::int32_t number;
        const char* first;
        const char* second;
    } cases[] = {
        {quoted, "12,NULL,\"abc\",", 12, "", "abc"},
        {quoted, " -3 , \"a,b\" ,\"c\"\r\n", -3, "a,b", "c"},
        {quoted, ",,\"after two empty fields\"", NullInt, "", "after two empty fields"},
        {quoted, "# note\n#\n1,\"a\",\"not closed\n", 1, "a", ""},
        {quoted, "12x,", MalformedInt, "", ""},
        {bare, "NULL\tNULLIFY\tlast\r\n", NullInt, "NULLIFY", "last"},
        {bare, "7\t\tb", 7, "", "b"},
    };
    for (const auto& c : cases) {
        std::int32_t number = 0;
        std::string first = "unset", second = "unset";
        KSDelimitedIStream(c.line, c.format) >> number >> first >> second;
        EXPECT_EQ(number, c.number) << c.line;
        EXPECT_EQ(first, c.first) << c.line;
        EXPECT_EQ(second, c.second) << c.line;
    }
}

TEST(Delimited, NullsAndLineEndsFollowTheMode)
{
    const auto written = [](const KSDelimitedFormat& format) {
        KSDelimitedOStream out(format);
        (out << NullInt << 0.1 + 0.2 << 'y' << "").EndLine();
        return out.Text();
    };
    EXPECT_EQ(written({.characterQuote = '\''}), " ,0.30000000000000004,'y', \n");
    EXPECT_EQ(written({.quote = '"', .nullTextMode = false}), "-2147483648,0.30000000000000004,y,\"\",\n");
}

TEST(Delimited, AShortLineTakesNothingFromTheNext)
{
    KSVersionList versions;
    const KSVersion& first = versions.AddNew();
    const KSVersion& second = versions.AddNew();
    KSDelimitedIStream in("1.0\n2.0,/A,Second,\n", {});
    versions.ReadAll(in);
    EXPECT_EQ(first.ProjectName, "");
    EXPECT_EQ(second.VersionName, "2.0");
    EXPECT_TRUE(in.AtEnd());
}

TEST(FileStream, WritesCopiesRenamesAndRemoves)
{
    const TemporaryDirectory directory;
    KSDelimitedFile file(directory / "a.dat", {});
    ASSERT_EQ(file.Open(std::ios::out), std::ios::goodbit);
    file.WriteFields([](KSDelimitedOStream& out) { (out << 12 << 'c').EndLine(); });
    EXPECT_EQ(file.Remove(), KSFileResult::IsOpen);
    file.close();

    KSDelimitedFile copy(directory / "b.dat", {});
    ASSERT_EQ(file.Copy(copy, KSFileStream::LineEnds::ToCrLf), KSFileResult::Ok);
    EXPECT_EQ(copy.GetSize(), file.GetSize() + 1);
    EXPECT_EQ(copy.Rename("a.dat"), KSFileResult::Failed);
    EXPECT_EQ(file.Remove(), KSFileResult::Ok);
    EXPECT_EQ(file.Remove(), KSFileResult::NoSuchFile);
    EXPECT_EQ(copy.Rename("c.dat"), KSFileResult::Ok);
    EXPECT_EQ(file.ListDirectory().front().GetFileName(), "c.dat");

    std::int32_t number = 0;
    char letter = 0;
    copy.Open(std::ios::in);
    copy.ReadFields() >> number >> letter;
    EXPECT_EQ(number, 12);
    EXPECT_EQ(letter, 'c');
}
