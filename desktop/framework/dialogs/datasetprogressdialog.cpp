#include "desktop/framework/dialogs/datasetprogressdialog.h"

#include <map>

namespace {

const char* EntityText(KSTag entity)
{
    static const std::map<KSTag, const char*> texts{{ChunkTag::Account, "Accounts"},
                                                    {ChunkTag::Contact, "Contacts"},
                                                    {ChunkTag::Incident, "Incidents"},
                                                    {ChunkTag::Project, "Projects"},
                                                    {ChunkTag::Group, "Groups"},
                                                    {ChunkTag::User, "Users"},
                                                    {ChunkTag::Report, "Reports"},
                                                    {ChunkTag::Configuration, "Configuration"},
                                                    {KSDataSet::NotificationTag, "Notifications"}};
    const auto found = texts.find(entity);
    return found == texts.end() ? "Unknown" : found->second;
}

ui::Text PhaseText(KSDataSetPhase phase)
{
    switch (phase) {
    case KSDataSetPhase::Inserting:
        return "Inserting %1";
    case KSDataSetPhase::Deleting:
        return "Deleting %1";
    case KSDataSetPhase::Fetching:
        return "Fetching %1";
    case KSDataSetPhase::Reading:
        return "Reading %1";
    case KSDataSetPhase::Writing:
        return "Writing %1";
    }
    return "Unknown action on %1";
}

} // namespace

void KSDataSetProgressDialog::Begin(std::size_t total)
{
    m_total = total;
    SetPosition(0);
}

void KSDataSetProgressDialog::ShowPhase(KSTag entity, KSDataSetPhase phase)
{
    SetText(PhaseText(phase)(EntityText(entity)));
}

void KSDataSetProgressDialog::ShowProgress(std::size_t count)
{
    if (m_total > 0)
        SetProgress(count, m_total);
}
