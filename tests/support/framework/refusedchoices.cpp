#include "tests/support/framework/refusedchoices.h"

#include "tests/support/windows/windowtest.h"

std::vector<RefusedPath> Choosable(const RefusedPaths& paths, FileChoice choice)
{
    std::vector<RefusedPath> offered;
    for (const RefusedPath& path : paths.All()) {
        const bool named = choice == FileChoice::ToSaveWithItsExtension
                               ? path.Path().extension() == paths.Extension()
                               : choice != FileChoice::ToSave || path.Path().has_extension();
        if (!path.isFolder && (path.exists || choice != FileChoice::ToOpen) && named)
            offered.push_back(path);
    }
    return offered;
}

void ExpectRefusedChoice(WindowSession& session, const RefusedPath& refused, FileChoice choice)
{
    session.ExpectFileDialog(refused.Path());
    if (choice != FileChoice::ToOpen && choice != FileChoice::Any && refused.exists)
        session.ExpectMessage("already exists", ui::Answer::Yes);
    session.ExpectMessage(refused.Reason());
    session.ExpectFileDialog({});
}
