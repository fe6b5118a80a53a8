// KSApp's Paste.
#include "desktop/framework/app/app.h"

#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/texts.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/nodes/transfer.h"
#include "desktop/framework/operations/resolve.h"
#include "platform/core/archive.h"
#include "platform/ui/messages.h"
#include "records/contact.h"
#include "records/incident.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

constexpr std::pair<KSClipboardFormat, KSEntity> Formats[] = {
    {KSFormat::Account, KSEntity::Account},   {KSFormat::Contact, KSEntity::Contact},
    {KSFormat::Incident, KSEntity::Incident}, {KSFormat::Project, KSEntity::Project},
    {KSFormat::User, KSEntity::User},         {KSFormat::Group, KSEntity::Group},
};

/// The copy gets a number of its own when it is stored, and must not pass for its model until then.
void MakeNew(KSRecord& record)
{
    if (auto* incident = dynamic_cast<KSIncident*>(&record))
        incident->IncidentID = NullInt;
    else if (auto* contact = dynamic_cast<KSContact*>(&record))
        contact->ContactID = NullInt;
    record.Stamp = NullInt;
    record.Rights = Right::All;
    record.SetFlags(RecordBit::NotStored);
    KSSettleLoaded(record);
}

void Paste(KSEntity entity, const std::string& bytes)
{
    KSRecord& record = NewRecord(entity);
    core::Archive archive(bytes);
    record.Serialize(archive);
    if (archive.Failed()) {
        App().Cache().List(entity).Remove(record);
        ui::ShowError(AppTexts::DamagedClipboard);
        return;
    }
    MakeNew(record);
    App().Broadcast({record, KSUpdate::Created, record.GetState()});
}

} // namespace

void KSApp::OnEditPaste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    for (const auto& [format, entity] : Formats) {
        if (data->hasFormat(ui::ToQt(format)))
            return Paste(entity, data->data(ui::ToQt(format)).toStdString());
    }
}
