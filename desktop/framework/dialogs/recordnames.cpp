#include "desktop/framework/dialogs/recordnames.h"

#include "platform/ui/text.h"
#include "records/base/recordlist.h"

QStringList KSNamesOf(const KSRecordList& records)
{
    QStringList names;
    for (const KSRecord& record : records) {
        if (const std::string& name = dynamic_cast<const KSNamedRecord&>(record).KeyName(); !name.empty())
            names += ui::ToQt(name);
    }
    return names;
}

QStringList KSSortedNamesOf(const KSRecordList& records)
{
    QStringList names = KSNamesOf(records);
    names.sort(Qt::CaseInsensitive);
    return names;
}
