#include "desktop/interchange/translator/templatepage.h"

#include "desktop/interchange/transfer/datasets.h"
#include "platform/core/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "platform/ui/texts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr ui::Text TemplateFiles = "Translator (*.kst);;All Files (*)";
constexpr std::string_view TemplateKind = "Translators";
constexpr ui::Text NoTemplate = "The file %1 is not a translator template, or it is damaged.";
constexpr ui::Text OtherEntity = "Can not convert template of type %1 to type %2";

} // namespace

KSTranslateTemplate::KSTranslateTemplate(KSTranslateOptions& options)
    : KSTranslatePage(options), m_name(ui::LineEdit("name")), m_description(ui::TextEdit("description"))
{
    ui::Column{
        ui::Grow(ui::Form{{"&Name:", m_name}, {"&Description:", m_description}}),
        ui::Row{ui::Stretch, ui::Button("open", "&Open...", [this] { Open(); }),
                ui::Button("save", "&Save...", [this] { Save(); })},
    }
        .AttachTo(this);
}

void KSTranslateTemplate::Load()
{
    m_name->setText(ui::ToQt(Options().Name));
    m_description->setPlainText(ui::ToQt(Options().Description));
}

void KSTranslateTemplate::Store()
{
    Options().Name = ui::FromQt(m_name->text());
    Options().Description = ui::FromQt(m_description->toPlainText());
}

void KSTranslateTemplate::Open()
{
    const auto file = ui::AskFileToRead(TemplateKind, "Open Template", TemplateFiles);
    if (!file)
        return;
    const std::optional<std::string> bytes = core::ReadFile(*file);
    if (!bytes)
        return ui::ShowError(ui::Texts::CannotRead(file->native()));
    const std::optional<KSTranslateOptions> loaded = KSTranslateOptions::FromTemplate(*bytes);
    if (!loaded)
        return ui::ShowError(NoTemplate(file->native()));
    if (loaded->Table != Options().Table)
        return ui::Warn(OtherEntity(KSDatasetOf(loaded->Table).plural, KSDatasetOf(Options().Table).plural));

    Options() = *loaded;
    Load();
}

void KSTranslateTemplate::Save()
{
    Store();
    const auto file = ui::AskFileToWrite(TemplateKind, "Save Template", TemplateFiles, {}, "kst");
    if (file && !core::WriteFile(*file, Options().ToTemplate()))
        ui::ShowError(ui::Texts::CannotWrite(file->native()));
}
