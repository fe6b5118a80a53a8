#include "desktop/interchange/transfer/datasets.h"

#include "desktop/framework/icons.h"
#include "desktop/framework/texts.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr KSDatasetInfo Datasets[] = {
    {KSDataTable::Account, KSEntity::Account, Texts::Accounts, Icons::Account},
    {KSDataTable::Contact, KSEntity::Contact, Texts::Contacts, Icons::Contact},
    {KSDataTable::Incident, KSEntity::Incident, Texts::Incidents, Icons::Incident},
    {KSDataTable::Project, KSEntity::Project, Texts::Projects, Icons::Project},
    {KSDataTable::Group, KSEntity::Group, Texts::Groups, Icons::Group},
    {KSDataTable::User, KSEntity::User, Texts::Users, Icons::User},
};

template <class Key>
const KSDatasetInfo& DatasetWith(Key KSDatasetInfo::*field, Key key)
{
    const auto* found = std::ranges::find(Datasets, key, field);
    if (found == std::end(Datasets))
        throw std::invalid_argument("Records of this kind have no data file");
    return *found;
}

} // namespace

const KSDatasetInfo& KSDatasetOf(KSDataTable table)
{
    return DatasetWith(&KSDatasetInfo::table, table);
}

const KSDatasetInfo& KSDatasetOf(KSEntity entity)
{
    return DatasetWith(&KSDatasetInfo::entity, entity);
}
