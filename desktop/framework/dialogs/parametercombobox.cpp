#include "desktop/framework/dialogs/parametercombobox.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "platform/ui/text.h"
#include "records/parameter.h"
#include "records/user.h"

namespace {

constexpr int ShortestWidth = 10; // characters

/// A type of its own, since a QVariant would try to compare and print what converts to a pointer.
struct ItemData {
    KSRef<KSParameter> parameter;
};

} // namespace

KSParameterComboBox::KSParameterComboBox()
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(ShortestWidth);
    connect(this, &QComboBox::highlighted, this, &KSParameterComboBox::Describe);
}

void KSParameterComboBox::Fill(int kind)
{
    clear();
    for (KSParameter& parameter : *App().Cache().Configuration.GetParameters(kind))
        AddRecord(parameter);
}

int KSParameterComboBox::AddRecord(KSParameter& parameter)
{
    addItem(ui::ToQt(parameter.Name), QVariant::fromValue(ItemData{&parameter}));
    return count() - 1;
}

KSParameter* KSParameterComboBox::RecordAt(int index) const
{
    return itemData(index).value<ItemData>().parameter;
}

void KSParameterComboBox::showPopup()
{
    QComboBox::showPopup();
    Describe(currentIndex());
}

void KSParameterComboBox::Describe(int index)
{
    const KSParameter* parameter = RecordAt(index);
    App().SetStatus(parameter ? ui::ToQt(parameter->Description) : QString());
}

void KSFillWithUsers(QComboBox& box)
{
    box.clear();
    for (const KSUser& user : App().Cache().Users)
        box.addItem(ui::ToQt(user.UserID));
}
