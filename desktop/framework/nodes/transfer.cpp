#include "desktop/framework/nodes/transfer.h"

#include "platform/core/archive.h"
#include "platform/ui/text.h"
#include "records/base/recordbase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUuid>

#include <vector>

namespace {

class DragData : public QMimeData {
public:
    DragData(KSRecord& record, KSClipboardFormat format) : m_record(&record), m_format(format)
    {
        setData(ui::ToQt(m_format), m_token);
        Living().push_back(this);
    }

    ~DragData() override { std::erase(Living(), this); }

    static KSDraggedRecord Resolve(const QMimeData& data)
    {
        for (const DragData* drag : Living()) {
            if (data.data(ui::ToQt(drag->m_format)) == drag->m_token)
                return {drag->m_record, drag->m_format};
        }
        return {};
    }

private:
    static std::vector<const DragData*>& Living()
    {
        static std::vector<const DragData*> drags;
        return drags;
    }

    KSRef<KSRecord> m_record;
    KSClipboardFormat m_format;
    QByteArray m_token = QUuid::createUuid().toByteArray();
};

} // namespace

void KSCopyToClipboard(KSRecord& record, KSClipboardFormat format)
{
    core::Archive archive;
    record.Serialize(archive);
    auto data = std::make_unique<QMimeData>();
    data->setData(ui::ToQt(format), QByteArray::fromStdString(archive.Bytes()));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

std::unique_ptr<QMimeData> KSMakeDragData(KSRecord& record, KSClipboardFormat format)
{
    return std::make_unique<DragData>(record, format);
}

KSDraggedRecord KSResolveDragData(const QMimeData& data)
{
    return DragData::Resolve(data);
}
