// The fixture of tests that show windows. Link windowtestsupport, which brings main().
#pragma once

#include "platform/ui/messages.h"
#include "tests/support/temporarydirectory.h"
#include "tests/support/windows/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>

class QDialog;

/// An empty profile, Qt's own settings kept beside it, and a user who answers modal boxes as armed in
/// advance:
///
///     ExpectMessage("has changed", ui::Answer::Yes);
///     ExpectDialog("logonDialog", [](QDialog& dialog) { Type(dialog, "user", "ann"); Click(dialog, "ok");
///     }); Trigger(Cmd::Logon);
///
/// Each box takes the oldest expectation that fits it. One that nobody expected is cancelled and fails the
/// test, as does an expectation that is left over at the end.
class WindowSession {
public:
    WindowSession();
    ~WindowSession();

    /// A folder of this test's own. The profile and the user's data folder are inside it.
    const TemporaryDirectory& Scratch() const { return m_scratch; }

    /// A message box whose text contains `text`.
    void ExpectMessage(const std::string& text, ui::Answer answer = ui::Answer::Ok);

    /// A modal dialog of that object name or caption. The script must close it.
    void ExpectDialog(const std::string& name, std::function<void(QDialog&)> script);

    /// A dialog that asks for a file; an empty path cancels it.
    void ExpectFileDialog(const std::filesystem::path& file);

    /// Fails the test unless everything armed so far has come up.
    void VerifyExpectations();

    /// Runs the event loop until everything armed so far has come up; false after a minute. For a box that
    /// comes when the program chooses, such as one that waits for the keyboard to rest.
    [[nodiscard]] bool WaitForExpectations();

    /// Takes each box that no expectation fits, for a run whose steps cannot know which boxes they bring.
    /// It closes the box and returns true, or returns false for a box it does not know, which fails the test.
    void AnswerTheRest(std::function<bool(QDialog&)> answerer) { m_answerer = std::move(answerer); }

private:
    struct Expectation {
        std::string description;
        std::function<bool(const QDialog&)> fits;
        std::function<void(QDialog&)> script;
    };
    class Watcher;

    void Respond(QDialog& dialog);

    TemporaryDirectory m_scratch;
    std::list<Expectation> m_expectations;
    std::function<bool(QDialog&)> m_answerer;
    std::unique_ptr<Watcher> m_watcher;
};

/// A fixture that has another base already derives from WindowSession as well.
class WindowTest : public testing::Test, public WindowSession {};
