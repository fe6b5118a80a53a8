#include "desktop/about/versioninfo.h"

#include "desktop/about/build.h"
#include "platform/core/text.h"

KSVersionInfo KSVersionInfo::Read()
{
    return {.ProductName = "Korvane",
            .LegalCopyright = "Copyright © Dravik",
            .CompanyName = "Dravik",
            .Major = build::Major,
            .Minor = build::Minor,
            .Build = build::Patch,
            .IsRelease = !build::IsPrerelease,
            .IsDebug = build::IsDebug};
}

std::string KSVersionInfo::VersionText() const
{
    return core::Format("v%i.%i.%i.%i%s%s", Major, Minor, Build, Revision, IsRelease ? "" : " Beta",
                        IsDebug ? " Debug" : "");
}
