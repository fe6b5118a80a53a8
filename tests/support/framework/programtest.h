// The base of the fixtures that run a whole desktop program, with its own application object and main frame.
#pragma once

#include "desktop/framework/commands.h"
#include "tests/support/framework/apptest.h"

class ProgramTest : public DatabaseWindowTest {
protected:
    using DatabaseWindowTest::DatabaseWindowTest;
    ~ProgramTest() override;

    /// Starts the program, whose logon must have been armed. App() gives it from then on.
    void Start(std::unique_ptr<KSApp> program);

    /// Exits as a user does, so a question about unsaved changes must be expected. Every record and window
    /// is gone afterwards, and another program can be made.
    void Exit();

    /// Ends the program without a question, as after a start that failed.
    void End();

    static QWidget& Frame();

    /// The open child window whose caption begins so. Throws when there is none.
    static ui::ChildWindow& Window(const std::string& caption);

    /// The captions of the open child windows, the bottom one first.
    static std::vector<std::string> Captions();

private:
    std::unique_ptr<KSApp> m_program;
};
