// koralertd from start to end, as a window on a desktop or as a service without one.
#pragma once

#include "platform/ui/application.h"

struct KNCommandLine;

class KNServerApp : public ui::Application {
public:
    /// The body of main().
    static int Main(int argc, char** argv);

private:
    KNServerApp(int& argc, char** argv);
    ~KNServerApp() override;

    int Run(const KNCommandLine& commandLine);
};
