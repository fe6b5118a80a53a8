#include "records/base/containers.h"
#include "records/base/listfilter.h"
#include "records/records.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Ids = std::vector<std::int32_t>;

KSIncident& AddIncident(KSIncidentList& list, std::int32_t id)
{
    KSIncident& incident = list.AddNew();
    incident.IncidentID = id;
    return incident;
}

Ids IdsOf(const KSIncidentList& list)
{
    Ids ids;
    for (const KSIncident& incident : list)
        ids.push_back(incident.IncidentID);
    return ids;
}

} // namespace

TEST(Lists, EachClassHasItsOrder)
{
    KSIncidentList incidents;
    for (const int id : {5, NullInt, 9, 7, 9})
        AddIncident(incidents, id);
    incidents.RemoveDuplicates();
    EXPECT_EQ(IdsOf(incidents), (Ids{9, 7, 5, NullInt}));

    KSContactList contacts;
    for (const auto& [first, last] : {std::pair{"Bob", "SMITH"}, {"anna", "Smith"}, {"Zoe", "Adams"}}) {
        KSContact& contact = contacts.AddNew();
        contact.FirstName = first;
        contact.LastName = last;
    }
    contacts.Sort();
    EXPECT_EQ(contacts.GetAt(0)->FullName(), "Zoe Adams");
    EXPECT_EQ(contacts.GetAt(1)->FullName(), "anna Smith");

    KSVersionList versions;
    versions.AddNew().VersionName = "V1";
    versions.AddNew().VersionName = "v2";
    versions.Sort();
    EXPECT_EQ(versions.GetAt(0)->VersionName, "v2");
}

TEST(Lists, OnlyTheOwnerDestroysAndEveryoneElseLetsGo)
{
    KSIncidentList cache;
    const KSRef<KSIncident> cached = &AddIncident(cache, 1);
    KSRef<KSIncident> moved, dropped;
    int farewells = 0;
    KSWatch<KSIncident> watch;
    KSIncidentList view;
    {
        KSIncidentList fetched;
        fetched.Add(*cached);
        moved = &AddIncident(fetched, 2);
        dropped = &AddIncident(fetched, 3);
        view.Append(fetched);
        watch = {dropped, [&] { farewells += !dropped && view.GetCount() == 2; }};
        cache.TakeOver(*moved);
    }
    EXPECT_TRUE(cached && moved && !dropped);
    EXPECT_EQ(farewells, 1);
    EXPECT_EQ(IdsOf(view), (Ids{1, 2}));

    EXPECT_FALSE(view.Release(*moved));
    const auto released = cache.Release(*cached);
    EXPECT_EQ(cache.Remove(*moved), KSResult::Ok);
    EXPECT_TRUE(cached && !moved);
    EXPECT_EQ(cache.Remove(*cached), KSResult::NotFound);
    EXPECT_EQ(cache.RemoveAt(0), KSResult::OutOfRange);
}

TEST(Lists, ALoopSurvivesRemovalsAndAdditions)
{
    KSIncidentList list;
    for (int id = 1; id <= 4; ++id)
        AddIncident(list, id);
    Ids visited;
    for (KSIncident& incident : list) {
        visited.push_back(incident.IncidentID);
        if (incident.IncidentID == 1) {
            list.Remove(*list.FindById(2));
            list.Remove(incident);
            EXPECT_EQ(list.GetAt(1)->IncidentID, 4);
            EXPECT_EQ(list.IndexOf(AddIncident(list, 5)), 2U);
        }
    }
    EXPECT_EQ(visited, (Ids{1, 3, 4, 5}));
}

TEST(Lists, TheIndexAgreesWithAWalkThroughEveryChange)
{
    std::mt19937 random(1);
    const auto anyId = [&] { return static_cast<std::int32_t>(random() % 300); };
    KSIncidentList list;
    for (int step = 0; step < 5000; ++step) {
        KSIncident* chosen = list.FindById(anyId());
        if (!chosen || step % 5 == 0)
            AddIncident(list, anyId());
        else if (step % 5 < 3)
            chosen->IncidentID = anyId();
        else
            list.Remove(*chosen);
        if (step % 500 == 0)
            list.Sort();

        const std::int32_t id = anyId();
        KSListFilter<KSIncident> walk(list, [&](const KSIncident& incident) { return incident.HasId(id); });
        const KSIncident* found = list.FindById(id);
        if (step % 7 == 0)
            ASSERT_EQ(found, walk.FindNext()) << step;
        else
            ASSERT_EQ(found != nullptr, std::ranges::count(IdsOf(list), id) > 0) << step;
    }
}

TEST(Lists, ARenamedRecordIsFoundUnderItsNewName)
{
    KSProjectList projects;
    for (int i = 0; i < 100; ++i)
        projects.AddNew().SetPath(i == 0 ? "/Top" : "/Top/P" + std::to_string(i));
    projects.LinkParents(projects);
    projects.FindByName("/top")->SetName("Root");
    EXPECT_EQ(projects.FindByName("/ROOT/p42"), projects.GetAt(42));
    EXPECT_FALSE(projects.FindByName("/Top/P42"));
}

TEST(Lists, MergeMatchesByKeyAndSearchTellsTheField)
{
    KSIncidentList list, other, matches;
    AddIncident(list, 1);
    AddIncident(other, 1).Subject = "Printer jams";
    AddIncident(other, 2).Resolution = "Printer replaced";
    list.Merge(other, true);
    EXPECT_EQ(IdsOf(list), (Ids{1, 2}));

    KSFieldMask fields = 0;
    EXPECT_EQ(list.FindText("Printer", &fields), list.GetAt(0));
    EXPECT_EQ(fields, KSIncident::Field::Subject);
    list.CollectMatches("replaced", matches);
    EXPECT_EQ(IdsOf(matches), Ids{2});
}

TEST(Array, RangesAreCheckedBeforeAnythingChanges)
{
    using Array = KSArray<int>;
    Array array{3, 1, 3};
    array.InsertAt(0, 2);
    array.InsertAt(99, 1);
    EXPECT_EQ(array.RemoveRange(3, 3), KSResult::OutOfRange);
    EXPECT_EQ(array.SetRange(4, {8, 9}), KSResult::OutOfRange);
    EXPECT_EQ(array.SwapAt(0, 5), KSResult::OutOfRange);
    EXPECT_EQ(array, (Array{2, 3, 1, 3, 1}));

    EXPECT_EQ(array.GroupRuns(), (std::vector<Array::Run>{{0, 2}, {2, 1}, {3, 2}}));
    array.Append(array);
    array.RemoveDuplicates();
    array.Remove(2);
    EXPECT_EQ(array, (Array{1, 3}));
}
