#include "wizard/model/kinds.h"

#include <map>

const KWModelInfo& InfoOf(KWModelKind kind)
{
    static const std::map<KWModelKind, KWModelInfo> infos{
        {KWModelKind::Application,
         {"Application",
          "A typical application that may include a GUI, database access, and normal support components such "
          "as manuals, installers, and 3rd party libraries.",
          "wizardprojects"}},
        {KWModelKind::ThreeTier,
         {"Client/Server - 3 Tier",
          "Three Tiered Client/Server applications are broken into three distinct pieces. ",
          "wizardthreetier"}},
        {KWModelKind::TwoTier,
         {"Client/Server - 2 Tier",
          "Two Tiered Client/Server applications are broken into two distinct pieces. ", "wizardtwotier"}},
        {KWModelKind::Utility,
         {"Utility",
          "A small application with an important but limited functional scope. The utility may include a GUI "
          "and database access, but typically has no support components as it is not intended for commercial "
          "distribution.",
          "wizardprojects"}},
        {KWModelKind::SourceControl,
         {"Git Repository",
          "Korvane will create a project hierarchy from an existing Git repository. This creates projects "
          "that "
          "map to your source code control system's project hierarchy.",
          "wizardsource"}},
        {KWModelKind::Example, {"", "The example data that can be found in the manual.", "wizardprojects"}},
        {KWModelKind::ClassFile, {"Class Hierarchy", "", "wizardprojects"}},
    };
    return infos.at(kind);
}
