#include "admin/groups/groupdocument.h"

#include "admin/groups/groupview.h"
#include "admin/texts.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/texts.h"
#include "platform/ui/documentmanager.h"

ui::DocumentTemplate KAGroupDocument::MakeTemplate()
{
    return {.typeId = KSDocumentType(KSEntity::Group),
            .name = ConsoleTexts::Group,
            .pluralName = Texts::Groups,
            .extension = ".krg",
            .icon = Icons::Group,
            .createDocument = std::make_unique<KAGroupDocument>,
            .createWindow = [](ui::Document& document) {
                return MakeWindow(new KAGroupView(static_cast<KSDocument&>(document)), "groups");
            }};
}

QString KAGroupDocument::MakeTitle(const KSRecord& record) const
{
    return TitleOf(ConsoleTexts::GroupTitle, static_cast<const KSGroup&>(record).GroupID);
}
