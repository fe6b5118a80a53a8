#include "tests/desktop/framework/app/operationstest.h"

namespace {

using Batches = OperationsTest;

TEST_F(Batches, AnAnswerToAllHoldsForEveryQuestionUntilTheOutermostEnd)
{
    KSBatchState& questions = app.Batch();
    const int prompts = app.Settings().Prompts |= KSPrompt::FetchDetail;
    {
        const KSBatch outer;
        {
            const KSBatch inner;
            ExpectMessage("First", Answer::Yes);
            ExpectMessage("Second", Answer::NoAll);
            EXPECT_EQ(questions.Confirm("First", KSPrompt::OnDelete), Answer::Yes);
            EXPECT_EQ(questions.Confirm("Second", KSPrompt::OnDelete), Answer::No);
        }
        EXPECT_EQ(questions.ConfirmMissingInfo("Third", {}, KSPrompt::OnMissingInfo), Answer::No);
        EXPECT_EQ(questions.Confirm("Switched off", KSPrompt::OnStore), Answer::No);
    }
    EXPECT_EQ(app.Settings().Prompts, prompts);
    EXPECT_EQ(questions.Confirm("Switched off", KSPrompt::OnStore), Answer::Yes);

    ExpectMessage("Alone", Answer::NoAll);
    ExpectMessage("make changes?\n\n'<Unknown>' lacks", Answer::Cancel);
    EXPECT_EQ(questions.Confirm("Alone", KSPrompt::OnDelete), Answer::No);
    EXPECT_EQ(questions.ConfirmMissingInfo("'%1' lacks", {}, KSPrompt::OnMissingInfo), Answer::Cancel);
}

TEST_F(Batches, HintsWaitAndGoOutAsOneListForEachActionAndType)
{
    KSContact first, second;
    KSAccount account;
    {
        const KSBatch batch;
        app.Broadcast({first, KSUpdate::Inserted, RecordBit::Row});
        app.Broadcast({account, KSUpdate::Modified, RecordBit::Row});
        app.Broadcast({second, KSUpdate::Modified, RecordBit::Row});

        KSContactList list;
        list.Add(second);
        list.AddNew(); // Dies before the batch ends.
        app.Broadcast({list, KSUpdate::Inserted, KSEntity::Contact, KSContact::Part::Incidents});

        app.Batch().HintsSuppressed = true;
        app.Broadcast({account, KSUpdate::Fetched, RecordBit::Row});
        EXPECT_THAT(TakeHints(), IsEmpty());
    }
    EXPECT_THAT(TakeHints(), ElementsAre(Heard{KSUpdate::Inserted, KSEntity::Contact,
                                               RecordBit::Row | KSContact::Part::Incidents, 2},
                                         Heard{KSUpdate::Modified, KSEntity::Account, RecordBit::Row},
                                         Heard{KSUpdate::Modified, KSEntity::Contact, RecordBit::Row}));
}

TEST_F(Batches, ARecordDeletedInsideIsNamedOnlyAsDeletedAndDiesAfterwards)
{
    app.Settings().Prompts = 0;
    KSRef<KSContact> contact;
    {
        const KSBatch batch;
        contact = &StoreContact("Ann", "Lee");
        EXPECT_TRUE(app.Delete(*contact));
        EXPECT_TRUE(app.Delete(*contact));
        EXPECT_TRUE(app.Modify(*contact));
    }
    EXPECT_EQ(contact, nullptr);
    EXPECT_EQ(database.Count("Contact"), 0);
    EXPECT_THAT(TakeHints(), ElementsAre(Heard{KSUpdate::Inserted, KSEntity::Contact, RecordBit::Row, 0},
                                         Heard{KSUpdate::Deleted, KSEntity::Contact, RecordBit::Row, 1}));
}

TEST(UpdateHint, ConcernsItsOwnRecordsOrEveryRecord)
{
    KSIncident named, other;
    KSIncidentList list;
    list.Add(named);
    for (const KSUpdateHint& hint : {KSUpdateHint(named, KSUpdate::Modified, 1),
                                     KSUpdateHint(list, KSUpdate::Fetched, KSEntity::Incident, 1)}) {
        EXPECT_TRUE(hint.Concerns(&named));
        EXPECT_FALSE(hint.Concerns(&other));
        EXPECT_FALSE(hint.Concerns(nullptr));
    }
    EXPECT_TRUE(KSUpdateHint(named, KSUpdate::General, 1).Concerns(&other));
    EXPECT_TRUE(KSUpdateHint(list, KSUpdate::Modified, KSEntity::Any, 1).Concerns(&other));
}

} // namespace
