#include "desktop/client/app/clientapp.h"

int main(int argc, char** argv)
{
    return KMApp::Main(argc, argv);
}
