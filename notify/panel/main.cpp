#include "notify/panel/serverapp.h"

int main(int argc, char** argv)
{
    return KNServerApp::Main(argc, argv);
}
