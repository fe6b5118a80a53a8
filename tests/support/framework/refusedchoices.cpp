#include "tests/support/framework/refusedchoices.h"

#include "tests/support/windows/windowtest.h"

std::vector<RefusedPath> Choosable(const RefusedPaths& paths, FileChoice choice)
{
    std::vector<RefusedPath> offered;
    for (const RefusedPath& path : paths.All()) {
        if (!path.isFolder && (path.exists || choice != FileChoice::ToOpen) &&
            (choice != FileChoice::ToSave || path.Path().has_extension()))
            offered.push_back(path);
    }
    return offered;
}

void ExpectRefusedChoice(WindowSession& session, const RefusedPath& refused, FileChoice choice)
{
    session.ExpectFileDialog(refused.Path());
    if (choice == FileChoice::ToSave && refused.exists)
        session.ExpectMessage("already exists", ui::Answer::Yes);
    session.ExpectMessage(refused.Reason());
    session.ExpectFileDialog({});
}
