// A disk that fills up is reported, loses nothing, and lets the work go on when there is room again.
#include "tests/support/fulldisk.h"

#include "engine/dataset/dataset.h"
#include "platform/core/files.h"
#include "services/attachments/korfiles.h"
#include "tests/engine/entitytest.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Enough for the files of a new database, and for the test's own output.
constexpr std::size_t Room = 2 << 20;

class OnAFullDisk : public EntityTest {
protected:
    static int WhileFull(const std::function<int()>& work, std::size_t room = Room)
    {
        const FullDisk full(room);
        return work();
    }

    static Texts Files(const fs::path& folder)
    {
        Texts names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    const std::string large = std::string(2 * Room, 'x');
    const TemporaryDirectory directory;
};
INSTANTIATE_TEST_SUITE_P(, OnAFullDisk, BothDatabases(), DatabaseName);

TEST_P(OnAFullDisk, ADumpLeavesTheLastOne)
{
    KSIncident& incident = NewIncident("Large");
    incident.Description = large;
    ASSERT_EQ(KEModifyIncident(&incident, nullptr, KEFlag::Row), 0);
    const fs::path file = directory / "all.dmp";
    ASSERT_TRUE(core::WriteFile(file, "the last good dump"));

    EXPECT_EQ(WhileFull([&] { return KESaveData(file.c_str(), 0); }), DataSetResult::BadFile);
    EXPECT_EQ(core::ReadFile(file), "the last good dump");
    EXPECT_THAT(Files(file.parent_path()), ElementsAre("all.dmp"));
}

TEST_P(OnAFullDisk, AnAttachmentWaitsForTheNextSave)
{
    const fs::path store = directory / "store", client = directory / "client", file = directory / "core.bin";
    ASSERT_TRUE(fs::create_directory(store) && fs::create_directory(client) && core::WriteFile(file, large));
    KDSetServer(store.c_str());
    KDSetClient(client.c_str());
    KSIncident& incident = NewIncident("Crash");
    KSAttachedDocument& document = incident.GetDocuments().AddNew();
    document.Name = file.string();
    const auto before = database.Contents();
    const auto save = [&] { return KEModifyIncident(&incident, nullptr, RowAndSets); };

    EXPECT_EQ(WhileFull(save), KDResult::CopyFailed);
    EXPECT_EQ(WhileFull([&] { return KDInsertDocument(&document, KDFlag::RemoveSource); }),
              KDResult::CopyFailed);
    EXPECT_EQ(database.Contents(), before);
    EXPECT_THAT(Files(store), IsEmpty());

    ASSERT_EQ(save(), 0);
    EXPECT_TRUE(core::ReadFile(store / "core.bin") == large);
    EXPECT_EQ(WhileFull([&] { return KDGetDocument(&document); }), KDResult::CopyFailed);
    EXPECT_THAT(Files(client), IsEmpty());
}

/// A server's disk is out of this process's reach.
using OnAFullDatabaseDisk = OnAFullDisk;
INSTANTIATE_TEST_SUITE_P(, OnAFullDatabaseDisk, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(OnAFullDatabaseDisk, ASaveChangesNothingAndCanBeRepeated)
{
    KSIncident& incident = NewIncident("Growing");
    // The smaller text fails only at the commit; the larger one overflows the cache before that.
    for (const auto& [room, size] : {std::pair(Room / 4, Room / 4), std::pair(Room, 4 * Room)}) {
        incident.Description.assign(size, 'x');
        const auto before = database.Contents();
        const auto save = [&] { return KEModifyIncident(&incident, nullptr, RowAndSets); };
        EXPECT_EQ(WhileFull(save, room), Reported);
        EXPECT_TRUE(database.Contents() == before);

        ASSERT_EQ(save(), 0);
        EXPECT_EQ(database.Value("SELECT length(Description) FROM Incident"), std::to_string(size));
    }
}

} // namespace
