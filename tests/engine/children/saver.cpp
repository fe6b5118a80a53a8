// saver DATASOURCE USER PASSWORD FILE: saves the data source onto FILE again and again, until it is killed.
#include "engine/kordata.h"
#include "records/logoninfo.h"

int main(int argc, char** argv)
{
    if (argc != 5)
        return 1;
    KSLogonBlock logon(argv[1], argv[2], argv[3]);
    if (KELogon(&logon) != 0)
        return 1;
    while (KESaveData(argv[4], 0) == 0) {
    }
    return 1;
}
