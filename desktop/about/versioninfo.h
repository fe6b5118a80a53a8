// The product's name, maker and version, as the About box and the splash screen show them.
#pragma once

#include <string>

struct KSVersionInfo {
    std::string ProductName;
    std::string LegalCopyright;
    std::string CompanyName;
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    int Revision = 0;
    bool IsRelease = true;
    bool IsDebug = false;

    /// That of the running program.
    static KSVersionInfo Read();

    /// Such as "v1.2.0.0" or "v1.2.0.0 Beta Debug".
    std::string VersionText() const;
};
