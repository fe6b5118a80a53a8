#include "platform/mailer/mailer.h"

#include "platform/core/files.h"
#include "tests/support/mailrecorder.h"
#include "tests/support/refusedpaths.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using mailer::Status;
using testing::ElementsAre;

namespace {

class Mailer : public testing::Test {
protected:
    static Status Compose(const mailer::Message& message) { return MailerCompose(message, 2min); }

    MailRecorder recorder;
    TemporaryDirectory files;
};

TEST_F(Mailer, TextsArriveAsTheyAre)
{
    for (const char* text : {"--attach $(x)", "--help", "--version", "-n", "a&attach=/etc/passwd",
                             "100%41 `id`", "C:\\new\\code", "Größe ' \" * €", ""}) {
        ASSERT_EQ(Compose({.subject = text, .body = text}), Status::Ok) << text;
        const ComposedMail mail = recorder.Take();
        EXPECT_EQ(mail.subject, text);
        EXPECT_EQ(mail.body, text);
        EXPECT_TRUE(mail.attachments.empty()) << text;
    }
}

TEST_F(Mailer, NothingCanAddAHeaderARecipientOrAFile)
{
    const EnvironmentVariable temporary("TMPDIR", files.Path());
    ASSERT_TRUE(core::WriteFile(files / "a',b.txt", "content"));
    ASSERT_EQ(
        Compose({.subject = "One\r\nBcc: spy@example.com",
                 .copies = {{"O'Neil, <spy@example.com>", " pat@example.com "}, {"", "kim@example.com"}},
                 .attachments = {files / "a',b.txt"}}),
        Status::Ok);

    const ComposedMail mail = recorder.Take();
    EXPECT_EQ(mail.subject, "One Bcc: spy@example.com");
    EXPECT_THAT(mail.copies, ElementsAre("O'Neil spyexample.com <pat@example.com>", "<kim@example.com>"));
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].filename(), "a__b.txt");
    EXPECT_EQ(core::ReadFile(mail.attachments[0]), "content");
}

TEST_F(Mailer, RefusesWhatCannotBeSent)
{
    EXPECT_EQ(Compose({.copies = {{"Pat", "a@example.com',attachment='/etc/passwd"}}}), Status::BadRecipient);
    EXPECT_EQ(Compose({.attachments = {files / "missing"}}), Status::BadAttachment);
    EXPECT_EQ(Compose({.attachments = {files.Path()}}), Status::BadAttachment);
    EXPECT_EQ(Compose({.body = std::string(50'000, ' ')}), Status::TextTooLarge);
    EXPECT_FALSE(recorder.HasMail());

    ASSERT_EQ(Compose({.body = std::string(43'000, ' ')}), Status::Ok);
    EXPECT_EQ(recorder.Take().body.size(), 43'000u);

    const RefusedPaths paths(files / "korvane.db");
    for (const RefusedPath& c : paths.All())
        EXPECT_EQ(Compose({.attachments = {c.Path()}}), Status::BadAttachment) << c.what;
    EXPECT_FALSE(recorder.HasMail());
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
}

TEST_F(Mailer, ReportsAComposerThatFailsOrIsMissing)
{
    recorder.EndWith("exit 1");
    EXPECT_EQ(Compose({.subject = "Hello"}), Status::Failed);

    EXPECT_TRUE(MailerIsAvailable());
    const EnvironmentVariable path("PATH", files.Path());
    EXPECT_FALSE(MailerIsAvailable());
    EXPECT_EQ(Compose({.subject = "Hello"}), Status::NoComposer);
}

TEST_F(Mailer, DoesNotWaitForAComposerThatStaysOpen)
{
    recorder.EndWith("while [ -d '" + files.Path().string() + "' ]; do sleep 0.1; done");
    EXPECT_EQ(MailerCompose({.subject = "Hello"}, 20ms), Status::Ok);
    EXPECT_EQ(recorder.Take().subject, "Hello");
}

} // namespace
