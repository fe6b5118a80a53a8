#include "engine/rows/configurationtables.h"

#include "engine/texts.h"
#include "records/configuration.h"
#include "records/notifytrigger.h"
#include "records/user.h"

namespace {

const KETableOf<KSConfiguration> Defaults({
    .name = "Defaults",
    .columns =
        {
            KEColumn::Integer("ConfigurationID", &KSConfiguration::ConfigurationID),
            KEColumn::Text("AdministratorID", &KSConfiguration::AdministratorID, KSUser::IdLimit),
            KEColumn::Integer("NextIncidentID", &KSConfiguration::NextIncidentID),
            KEColumn::Integer("NextContactID", &KSConfiguration::NextContactID),
            KEColumn::Stamp("NextStamp", &KSConfiguration::NextStamp),
            KEColumn::Date("ArchivePeriod", &KSConfiguration::ArchivePeriod),
        },
    .guard = KEGuard::Administrator,
    .byKey = [](const KSConfiguration& row) { return Where("ConfigurationID = ?", row.ConfigurationID); },
    .change =
        [](const KSConfiguration& row) {
            return KEChange{NotifyType::Configuration, std::to_string(row.ConfigurationID),
                            KEText::ConfigurationChange};
        },
});

KESelection ByName(const KSParameter& parameter)
{
    return Where("Name = ?", parameter.Name);
}

KEChange ParameterChange(const KSParameter&)
{
    return {NotifyType::Configuration, KEText::ConfigurationKey, KEText::ConfigurationChange};
}

std::vector<KETableOf<KSParameter>> MakeParameterTables()
{
    const std::string kinds[ParameterKind::Count] = {
        "Contact",
        "Related",
        "Category",
        "Priority",
        "Severity",
        "Status",
        "OS",
        "Network",
        "Machine",
        "Model",
        "CPU",
        "CPUSpeed",
        "CPUCoprocessor",
        "BIOS",
        "VideoCard",
        "VideoRes",
        "SCSI",
        "CDROM",
        "Drives",
        "FileSystem",
        "Manufacture",
        "Mouse",
        "MouseBrand",
        "Printer",
        "PrintConnection",
        "PrintCartridge",
    };
    const std::vector columns{
        KEColumn::Number("Weight", &KSParameter::Weight),
        KEColumn::Text("Name", &KSParameter::Name, KSParameter::NameLimit).Identifying(),
        KEColumn::LongText("Description", &KSParameter::Description),
    };

    std::vector<KETableOf<KSParameter>> tables;
    for (const std::string& kind : kinds)
        tables.push_back(KETableOf<KSParameter>({.name = kind + "_Type",
                                                 .columns = columns,
                                                 .guard = KEGuard::Administrator,
                                                 .byKey = ByName,
                                                 .change = ParameterChange}));
    return tables;
}

const std::vector<KETableOf<KSParameter>> ParameterTables = MakeParameterTables();

} // namespace

const KETable& KEDefaults = Defaults;

const KETable* KEParameter(int kind)
{
    return kind >= 0 && kind < ParameterKind::Count ? &ParameterTables[static_cast<std::size_t>(kind)]
                                                    : nullptr;
}
