#include "desktop/framework/icons.h"
#include "platform/ui/application.h"
#include "platform/ui/usage.h"
#include "wizard/texts.h"
#include "wizard/wizardapp.h"

namespace {

constexpr std::string_view UsageText = R"(Usage: korsetup

The wizard that makes a new hierarchy of Korvane projects, from a model, a Git
repository or the example. It asks for everything in its pages.

  --help  show this text

Qt's own options, such as -style NAME, are taken as well.
)";

} // namespace

int main(int argc, char** argv)
{
    if (const auto status = ui::CheckArguments(argc, argv, {.program = "korsetup", .text = UsageText}))
        return *status;
    const ui::Application application(argc, argv, "korsetup", KWText::Title, Icons::Wizard);
    KWWizardApp().Sheet().Run();
}
