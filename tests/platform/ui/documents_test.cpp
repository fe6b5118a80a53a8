#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/document.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/layout.h"
#include "platform/ui/mainwindow.h"
#include "tests/support/environmentvariable.h"
#include "tests/support/windows/windowtest.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>

namespace {

constexpr ui::Command Greet("&Greet", "Greet", {}, "Ctrl+G");

struct Note : ui::Document {
    std::string text;
    bool mayClose = true;

    bool SaveModified() override { return mayClose; }
    void Serialize(core::Archive& archive) override { archive.Exchange(text); }
};

ui::ChildWindow* NoteWindow(ui::Document& document)
{
    auto* view = new ui::View(document);
    ui::Column{ui::LineEdit("text")}.AttachTo(view);
    auto* window = new ui::ChildWindow(&document);
    window->setWidget(view);
    return window;
}

class DocumentsTest : public WindowTest {
protected:
    DocumentsTest() { ShowWindow(main); }
    Note& NewNote() { return static_cast<Note&>(*documents.New(notes)); }

    ui::CommandTarget application;
    ui::DocumentManager documents;
    ui::MainWindow main{&application};
    const ui::DocumentTemplate& notes = documents.AddTemplate(
        {"Test.Note", "Note", "Notes", ".note", {}, [] { return std::make_unique<Note>(); }, NoteWindow});
};

} // namespace

TEST_F(DocumentsTest, ACommandGoesToTheNearestTarget)
{
    EXPECT_FALSE(IsEnabled(Greet));
    Note& note = NewNote();
    const std::pair<ui::CommandTarget*, std::string> targets[] = {{&application, "application"},
                                                                  {&main, "main"},
                                                                  {note.Windows()[0], "window"},
                                                                  {&note, "document"},
                                                                  {note.Views()[0], "view"}};
    std::string greeter;
    for (const auto& target : targets) {
        target.first->Handle(Greet, [&] { greeter = target.second; });
        Trigger(Greet);
        EXPECT_EQ(greeter, target.second);
    }

    NewNote();
    Trigger(Greet);
    EXPECT_EQ(greeter, "main");
}

TEST_F(DocumentsTest, AShortcutWorksAsSoonAsItsRuleHolds)
{
    main.Fill(*main.menuBar(), {ui::Menu("&File", {Greet})});
    Note& note = NewNote();
    int greetings = 0;
    note.Handle(Greet, [&] { ++greetings; }).When([&] { return !TextOf(main, "text").empty(); });
    Press("Ctrl+G");
    Type(main, "text", "x");
    Press("Ctrl+G");
    EXPECT_EQ(greetings, 1);
}

TEST_F(DocumentsTest, OnlyTheLastWindowAsksAndTakesTheDocumentAlong)
{
    const QPointer<Note> note = &NewNote();
    documents.NewWindow(*note);
    note->mayClose = false;
    EXPECT_TRUE(ActiveWindow().close());
    EXPECT_FALSE(ActiveWindow().close());
    Settle();
    ASSERT_EQ(main.Windows().size(), 1u);

    note->mayClose = true;
    EXPECT_TRUE(ActiveWindow().close());
    EXPECT_TRUE(documents.Documents().empty());
    Settle();
    EXPECT_FALSE(note);
}

TEST_F(DocumentsTest, ADocumentOutlivesTheCommandThatClosesIt)
{
    const QPointer<Note> note = &NewNote();
    note->Handle(Greet, [&] {
        note->Close();
        ui::Inform("Closed");
        EXPECT_TRUE(note);
    });
    ExpectMessage("Closed");
    Trigger(Greet);
    EXPECT_FALSE(note);
    EXPECT_TRUE(main.Windows().empty());
}

TEST_F(DocumentsTest, FileDialogsStartAtHomeAndThenWhereTheLastDocumentWasChosen)
{
    const TemporaryDirectory home, elsewhere;
    const EnvironmentVariable homeFolder("HOME", home.Path());
    const auto expectListing = [&](const char* caption, const std::filesystem::path& folder) {
        ExpectDialog(caption, [=](QDialog& dialog) {
            EXPECT_EQ(dynamic_cast<QFileDialog&>(dialog).directory().absolutePath(),
                      ui::ToQt(folder.native()))
                << caption;
            Screenshot(dialog, std::string("documents-") + caption);
            dialog.reject();
        });
    };

    expectListing("Open", home.Path());
    documents.AskOpen();
    ExpectFileDialog(elsewhere / "kept");
    ASSERT_TRUE(documents.Save(NewNote()));
    expectListing("Open", elsewhere.Path());
    documents.AskOpen();
    expectListing("Save As", elsewhere.Path());
    documents.Save(NewNote());
}

TEST_F(DocumentsTest, FilesAreSavedOpenedAndRemembered)
{
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        Note& note = NewNote();
        note.text = name;
        ExpectFileDialog(Scratch() / name);
        ASSERT_TRUE(documents.Save(note));
    }
    documents.CloseAll();

    ExpectFileDialog(Scratch() / "c.note");
    auto* opened = static_cast<Note*>(documents.AskOpen());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->text, "c");
    EXPECT_EQ(documents.Open(Scratch() / "c.note"), opened);
    const std::vector recent = {Scratch() / "c.note", Scratch() / "e.note", Scratch() / "d.note",
                                Scratch() / "b.note"};
    EXPECT_EQ(documents.RecentFiles(), recent);
}

TEST_F(DocumentsTest, AFileThatCannotBeOpenedIsReportedAndLeavesNothing)
{
    ASSERT_TRUE(core::WriteFile(Scratch() / "short.note", "\x09only"));
    const std::pair<const char*, const char*> cases[] = {
        {"short.note", "damaged"}, {"absent.note", "could not be read"}, {"other.txt", "not a kind of file"}};
    for (const auto& [file, message] : cases) {
        ExpectMessage(message);
        EXPECT_FALSE(documents.Open(Scratch() / file));
    }
    EXPECT_TRUE(documents.Documents().empty());
    EXPECT_TRUE(documents.RecentFiles().empty());
}

TEST_F(DocumentsTest, AWindowKeepsItsNormalPlaceWhileMaximised)
{
    main.resize(600, 500);
    Settle();
    auto* window = new ui::ChildWindow;
    window->SetPlacement({QRect(100, 50, 800, 200)});
    main.AddWindow(window);
    const QRect fitted(0, 50, window->parentWidget()->width(), 200);
    EXPECT_EQ(window->geometry(), fitted);

    window->showMaximized();
    EXPECT_EQ(window->GetPlacement().normalGeometry, fitted);
    EXPECT_TRUE(NewNote().Windows()[0]->isMaximized());
}
