// dyingloader DATASOURCE USER PASSWORD FILE: loads a data-set file, and is killed when the old rows are
// deleted and all but the incidents are inserted.
#include "engine/dataset/dataset.h"
#include "engine/kordata.h"
#include "records/logoninfo.h"

#include <csignal>

namespace {

class DyingDataSet : public KSDataSet {
    int OnPhase(KSTag entity, KSDataSetPhase phase) override
    {
        if (entity == ChunkTag::Incident && phase == KSDataSetPhase::Inserting)
            std::raise(SIGKILL);
        return 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return 1;
    KSLogonBlock logon(argv[1], argv[2], argv[3]);
    return KELogon(&logon) != 0 || DyingDataSet().Load(argv[4]) != 0;
}
