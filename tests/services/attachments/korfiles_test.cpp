#include "services/attachments/korfiles.h"

#include "platform/core/files.h"
#include "platform/core/message.h"
#include "platform/core/paths.h"
#include "records/attacheddocument.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/temporarydirectory.h"

#include <gmock/gmock.h>

#include <thread>

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

namespace {

class Attachments : public testing::Test {
protected:
    Attachments()
    {
        fs::create_directory(store);
        fs::create_directory(client);
        EXPECT_EQ(KDSetServer((store.string() + "/").c_str()), KDResult::Ok);
        EXPECT_EQ(KDSetClient(client.c_str()), KDResult::Ok);
        core::SetPresenter([this](const core::Message& message) {
            messages.push_back(message.text);
            return core::Answer::Ok;
        });
    }

    ~Attachments() override { core::SetPresenter({}); }

    /// Whether the one message since the last call gives the reason why `path` was refused.
    bool Refused(const RefusedPath& path)
    {
        const std::vector<std::string> told = std::exchange(messages, {});
        return told.size() == 1 && Explains(told.front(), path);
    }

    fs::path File(const fs::path& name, std::string_view bytes) const
    {
        fs::create_directories((top / name).parent_path());
        EXPECT_TRUE(core::WriteFile(top / name, bytes));
        return top / name;
    }

    KSAttachedDocument& Document(const std::string& name, const std::string& id = {})
    {
        KSAttachedDocument& document = documents.AddNew();
        document.Name = name;
        document.DocumentID = id;
        return document;
    }

    KSAttachedDocument& Insert(const fs::path& file, std::uint32_t flags = 0)
    {
        KSAttachedDocument& document = Document(file);
        EXPECT_EQ(KDInsertDocument(&document, flags), KDResult::Ok) << file;
        return document;
    }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(store))
            names.push_back(entry.path().filename());
        return names;
    }

    const TemporaryDirectory top;
    const fs::path store = top / "store";
    const fs::path client = top / "client";
    KSAttachedDocumentList documents;
    std::vector<std::string> messages;
};

TEST_F(Attachments, FilesAreTheSameOnlyWhenTheirBytesAre)
{
    const std::string large(200'000, 'x');
    const struct {
        const char* name;
        std::string bytes;
        const char* id;
    } cases[] = {
        {"notes.txt", large + "a", "notes.txt"},
        {"notes.txt", large + "b", "notes.000"}, // the same size
        {"notes.txt", "", "notes.001"},
        {"notes.txt", large + "b", "notes.000"},
        {"x", std::string("\0\r\n\x1a", 4), "x"},
        {"x", "shorter than the number", "000"},
        {"größe", "one", "größe"},
        {"größe", "two", "gr000"},
    };
    for (const auto& c : cases) {
        const KSAttachedDocument& document = Insert(File(c.name, c.bytes));
        EXPECT_EQ(document.DocumentID, c.id);
        EXPECT_EQ(document.Name, c.name);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        KSAttachedDocument& document = *documents.GetAt(i);
        ASSERT_EQ(KDGetDocument(&document), KDResult::Ok);
        EXPECT_EQ(document.LocalPath, client / cases[i].name);
        EXPECT_TRUE(core::ReadFile(document.LocalPath) == cases[i].bytes) << i;
    }
    EXPECT_EQ(Entries().size(), 7U);
}

TEST_F(Attachments, AnInsertTellsWhenItStoredNothingNew)
{
    const struct {
        const char* bytes;
        int result;
        const char* id;
    } cases[] = {
        {"first", KDResult::Ok, "a.txt"},
        {"first", KDResult::AlreadyStored, "a.txt"},
        {"other", KDResult::Ok, "a.000"},
        {"other", KDResult::AlreadyStored, "a.000"},
    };
    for (const auto& c : cases) {
        KSAttachedDocument& document = Document(File("a.txt", c.bytes));
        EXPECT_EQ(KDInsertDocument(&document, KDFlag::TellIfStored), c.result) << c.bytes;
        EXPECT_EQ(document.DocumentID, c.id);
    }
    EXPECT_EQ(KDInsertDocument(&Document(File("a.txt", "first")), 0), KDResult::Ok);
    EXPECT_EQ(Entries().size(), 2U);
}

TEST_F(Attachments, AnArrivingCopyIsNobodysUntilItIsNamed)
{
    Insert(File("a.txt", "stored"));
    KSAttachedDocument& same = Document(File("same/a.txt", "stored"));
    KSAttachedDocument& other = Document(File("other/b.txt", "arriving"));
    KSAttachedDocument& dropped = Document(File("dropped/c.txt", "dropped"));
    for (KSAttachedDocument* document : {&same, &other, &dropped}) {
        const std::string path = document->Name;
        ASSERT_EQ(KDInsertDocument(document, KDFlag::Arriving | KDFlag::RemoveSource), KDResult::Ok) << path;
        EXPECT_EQ(document->Name, path);
        EXPECT_TRUE(fs::exists(path));
    }
    EXPECT_TRUE(fs::equivalent(store / same.DocumentID, store / "a.txt"))
        << "The same bytes were copied again";
    KSAttachedDocumentList stored;
    ASSERT_EQ(KDQueryDocuments(&stored), KDResult::Ok);
    EXPECT_EQ(stored.GetCount(), 1U);
    EXPECT_EQ(KDInsertDocument(&Document(File("b.txt", "arriving")), KDFlag::TellIfStored), KDResult::Ok);

    ASSERT_EQ(KDDeleteDocument(&dropped), KDResult::Ok);
    const struct {
        KSAttachedDocument& document;
        int result;
        const char* id;
    } cases[] = {
        {same, KDResult::AlreadyStored, "a.txt"},
        {other, KDResult::AlreadyStored, "b.txt"},
        {dropped, KDResult::NoFile, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KDNameDocument(&c.document), c.result) << c.id;
        EXPECT_EQ(c.document.DocumentID, c.id);
    }
    EXPECT_THAT(Entries(), UnorderedElementsAre("a.txt", "b.txt"));
}

TEST_F(Attachments, UsersWhoStoreAtOnceOverwriteNothing)
{
    constexpr int Users = 16;
    for (int user = 0; user < Users; ++user)
        Document(
            File(std::to_string(user) + "/log.txt", std::string(100'000, static_cast<char>('a' + user))));
    {
        std::vector<std::jthread> threads;
        for (KSAttachedDocument& document : documents) {
            threads.emplace_back([&id = document.DocumentID, path = std::string(document.Name)] {
                KSAttachedDocument own;
                own.Name = path;
                EXPECT_EQ(KDInsertDocument(&own, 0), KDResult::Ok);
                id = own.DocumentID;
            });
        }
    }
    for (const KSAttachedDocument& document : documents)
        EXPECT_TRUE(core::ReadFile(store / document.DocumentID) == core::ReadFile(document.Name.c_str()));
}

TEST_F(Attachments, NoIdOrNameLeadsOutOfItsDirectory)
{
    const fs::path secret = File("secret", "keep out");
    fs::create_symlink(secret, store / "link");
    for (const std::string& id :
         {std::string("../secret"), secret.string(), std::string("link"), std::string("..")}) {
        EXPECT_EQ(KDGetDocument(&Document("copy", id)), KDResult::NoStore) << id;
        EXPECT_EQ(KDDeleteDocument(&Document("copy", id)), KDResult::NoFile) << id;
    }

    File("store/harmless", "replaced");
    const std::pair<std::string, const char*> names[] = {{"../secret", "secret"},
                                                         {secret, "secret"},
                                                         {"C:\\old\\a.doc", "a.doc"},
                                                         {"..", "harmless"},
                                                         {"", "harmless"}};
    for (const auto& [name, copy] : names) {
        KSAttachedDocument& document = Document(name, "harmless");
        EXPECT_EQ(KDGetDocument(&document), KDResult::Ok);
        EXPECT_EQ(document.LocalPath, client / copy);
    }
    EXPECT_EQ(core::ReadFile(secret), "keep out");
}

TEST_F(Attachments, StoredFilesSurviveBeingTheSourceOrTheTarget)
{
    const fs::path moved = File("a.txt", "first");
    Insert(moved, KDFlag::RemoveSource);
    EXPECT_FALSE(fs::exists(moved));
    Insert(store / "a.txt", KDFlag::RemoveSource);

    KSAttachedDocument& second = Insert(File("a.txt", "second"));
    ASSERT_EQ(KDSetClient(store.c_str()), KDResult::Ok);
    ASSERT_EQ(KDGetDocument(&second), KDResult::Ok);
    EXPECT_EQ(core::ReadFile(second.LocalPath), "second");
    EXPECT_EQ(core::ReadFile(store / "a.txt"), "first");
}

TEST_F(Attachments, PurgeAndVerifyGoByDocumentId)
{
    Insert(File("a.txt", "one"));
    Insert(File("a.txt", "two"));
    KSAttachedDocument& lost = Document("orphan.txt", "lost.txt");
    File("store/orphan.txt", "nobody's");
    File("store/folder/inner.txt", "not ours");

    KSAttachedDocumentList stored;
    ASSERT_EQ(KDQueryDocuments(&stored), KDResult::Ok);
    EXPECT_EQ(stored.GetCount(), 3U);

    ASSERT_EQ(KDPurgeDocuments(&documents), KDResult::Ok);
    EXPECT_THAT(Entries(), UnorderedElementsAre("a.txt", "a.000", "folder"));

    KSAttachedDocumentList missing;
    ASSERT_EQ(KDVerifyDocuments(&documents, &missing), KDResult::Ok);
    ASSERT_EQ(missing.GetCount(), 1U);
    EXPECT_EQ(missing.GetAt(0), &lost);

    ASSERT_EQ(KDDeleteDocument(documents.GetAt(1)), KDResult::Ok);
    EXPECT_EQ(documents.GetAt(1)->DocumentID, "");
    EXPECT_THAT(Entries(), UnorderedElementsAre("a.txt", "folder"));
}

TEST_F(Attachments, PurgeRemovesTheCopiesOfInsertsThatCanNoLongerBeRunning)
{
    using namespace std::chrono_literals;
    Insert(File("kept.txt", "referenced"));
    const struct {
        const char* name;
        fs::file_time_type::duration age;
        bool kept;
        bool secondName = false; ///< Of kept.txt, given just now.
    } cases[] = {
        {"kept.txt", 48h, true},
        {".korvane-0badc0de.tmp", 25h, false},
        {".korvane-0123456789abcdef", 25h, false}, // whole, but never given its name
        {".korvane-5ca1ab1e.tmp", 23h, true},
        {".korvane-feedf00d.tmp", 0h, true},
        {".korvane-0ddba11c0ffee000.0.arriving", 25h, false},
        {".korvane-0ddba11c0ffee001.0.arriving", 48h, true, true}, // of a file whose bytes are old
    };
    for (const auto& c : cases) {
        if (c.secondName) {
            fs::create_hard_link(store / "kept.txt", store / c.name);
            continue;
        }
        if (!fs::exists(store / c.name))
            File(fs::path("store") / c.name, "half a document");
        fs::last_write_time(store / c.name, fs::file_time_type::clock::now() - c.age);
    }

    ASSERT_EQ(KDPurgeDocuments(&documents), KDResult::Ok);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(store / c.name), c.kept) << c.name;
}

TEST_F(Attachments, TheFirstUseOfAStoreInAProcessSweepsAwayWhatKilledSavesLeftADayAgo)
{
    using namespace std::chrono_literals;
    File("store/kept.txt", "stored");
    const auto copy = [&](const char* name, fs::file_time_type::duration age) {
        File(fs::path("store") / name, "brought in by a save");
        fs::last_write_time(store / name, fs::file_time_type::clock::now() - age);
    };
    copy(".korvane-0ddba11c0ffee000.0.arriving", 25h);
    copy(".korvane-0ddba11c0ffee001.3.arriving", 23h);
    copy(".korvane-0ddba11c0ffee002.tmp", 25h);
    copy(".korvane-notes", 25h); // the user's own
    fs::last_write_time(store / "kept.txt", fs::file_time_type::clock::now() - 48h);
    fs::create_hard_link(store / "kept.txt", store / ".korvane-0ddba11c0ffee003.0.arriving");

    KSAttachedDocumentList stored;
    ASSERT_EQ(KDQueryDocuments(&stored), KDResult::Ok);
    const auto left = UnorderedElementsAre("kept.txt", ".korvane-0ddba11c0ffee001.3.arriving",
                                           ".korvane-notes", ".korvane-0ddba11c0ffee003.0.arriving");
    EXPECT_THAT(Entries(), left);

    // A folder of many files is read once; a kill since leaves a copy or two, for the next process.
    copy(".korvane-0ddba11c0ffee004.0.arriving", 25h);
    Insert(File("new.txt", "new"));
    EXPECT_THAT(Entries(), testing::Contains(".korvane-0ddba11c0ffee004.0.arriving"));
}

TEST_F(Attachments, FailuresHaveTheirCodesAndChangeNothing)
{
    EXPECT_EQ(KDInsertDocument(nullptr, 0), KDResult::NullArgument);
    EXPECT_EQ(KDInsertDocument(&Document(top / "absent"), 0), KDResult::NoFile);
    EXPECT_EQ(KDInsertDocument(&Document(client), 0), KDResult::NoFile);
    EXPECT_EQ(KDGetDocument(&Document("never stored")), KDResult::Ok);

    EXPECT_EQ(KDSetServer((top / "absent").c_str()), KDResult::NoStore);
    KSAttachedDocument& stored = Insert(File("a.txt", "the old store is still set"));
    fs::remove(client);
    EXPECT_EQ(KDGetDocument(&stored), KDResult::NoClientDirectory);

    fs::remove_all(store);
    KSAttachedDocument& document = Document(top / "a.txt");
    EXPECT_EQ(KDInsertDocument(&document, KDFlag::RemoveSource), KDResult::CopyFailed);
    EXPECT_TRUE(fs::exists(document.Name.c_str()));
    EXPECT_EQ(document.DocumentID, "");

    EXPECT_EQ(KDSetServer(nullptr), KDResult::NoStore);
    EXPECT_EQ(KDInsertDocument(&document, 0), KDResult::NoStore);
}

TEST_F(Attachments, NoFileOfTheDatabaseNorWhatIsNoFileIsStoredOrReplacedByACopy)
{
    const RefusedPaths paths(top / "data/korvane.db");
    for (const RefusedPath& c : paths.All()) {
        KSAttachedDocument& refused = Document(c.Path());
        const int expected =
            c.refusal == core::FileRefusal::NotAFile ? KDResult::NoFile : KDResult::CopyFailed;
        EXPECT_EQ(KDInsertDocument(&refused, KDFlag::RemoveSource), expected) << c.what;
        EXPECT_TRUE(Refused(c)) << c.what;
        EXPECT_EQ(refused.Name, c.Path().string());
        EXPECT_EQ(refused.DocumentID, "");

        if (c.folder == "/dev")
            continue; // Nobody works there.
        // Nobody chose the copy's name, so it takes another.
        KSAttachedDocument& stored = Insert(File("elsewhere/" + c.name, "stored bytes"));
        ASSERT_EQ(KDSetClient(c.folder.c_str()), KDResult::Ok) << c.what;
        ASSERT_EQ(KDGetDocument(&stored), KDResult::Ok) << c.what;
        EXPECT_THAT(messages, testing::IsEmpty()) << c.what;
        const fs::path copy = stored.LocalPath.c_str();
        EXPECT_EQ(copy.filename(), core::NumberedCopyName(c.name, 2)) << c.what;
        EXPECT_TRUE(fs::equivalent(copy.parent_path(), c.folder)) << c.what;
        EXPECT_EQ(core::ReadFile(copy), "stored bytes") << c.what;
        fs::remove(copy);
    }
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
}

TEST_F(Attachments, AStoreBesideADatabaseNeitherHandsOutNorComparesNorNamesNorRemovesItsFiles)
{
    const RefusedPaths paths(top / "data/korvane.db");
    for (const RefusedPath& c : paths.All()) {
        if (c.folder == "/dev")
            continue; // No store can be there.
        ASSERT_EQ(KDSetServer(c.folder.c_str()), KDResult::Ok) << c.what;
        KSAttachedDocument& fetched = Document("copy.txt", c.name);
        EXPECT_EQ(KDGetDocument(&fetched), KDResult::CopyFailed) << c.what;
        EXPECT_TRUE(Refused(c)) << c.what;
        EXPECT_EQ(fetched.LocalPath, "");

        // The same bytes under the same name would make a document of the database.
        KSAttachedDocument& inserted = Insert(File("elsewhere/" + c.name, "the database"));
        EXPECT_NE(inserted.DocumentID, c.name) << c.what;
        EXPECT_EQ(KDDeleteDocument(&inserted), KDResult::Ok);

        EXPECT_EQ(KDDeleteDocument(&Document("copy.txt", c.name)), KDResult::NoFile) << c.what;
        KSAttachedDocumentList stored;
        EXPECT_EQ(KDQueryDocuments(&stored), KDResult::Ok);
        EXPECT_EQ(stored.GetCount(), 0u) << c.what;
        EXPECT_EQ(KDPurgeDocuments(&stored), KDResult::Ok);
        EXPECT_THAT(messages, testing::IsEmpty());
    }
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
}

} // namespace
