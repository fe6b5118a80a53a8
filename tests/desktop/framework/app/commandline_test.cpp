#include "desktop/framework/app/commandline.h"

#include <QStringList>
#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(CommandLine, TakesEmbeddingInAnyCaseAndAfterTwoDashesOnlyFiles)
{
    const KSCommandLine line =
        KSCommandLine::Parse({"a.kri", "-embedding", "--", "-Automation", "--", "b.krp"});
    EXPECT_TRUE(line.embedding);
    EXPECT_THAT(line.files, ElementsAre("a.kri", "-Automation", "--", "b.krp"));
    EXPECT_FALSE(KSCommandLine::Parse({"--", "-Embedding"}).embedding);
}
