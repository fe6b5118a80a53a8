#include "admin/app/consoleapp.h"

int main(int argc, char** argv)
{
    return KAApp::Main(argc, argv);
}
