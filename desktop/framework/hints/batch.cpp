#include "desktop/framework/hints/batch.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/dialogs/confirmdialog.h"
#include "desktop/framework/hints/updatehintlist.h"
#include "desktop/framework/settings/settings.h"

using core::Answer;

KSBatch::KSBatch()
{
    App().Batch().BeginBatch();
}

KSBatch::~KSBatch()
{
    App().Batch().EndBatch();
}

KSBatchState::KSBatchState(KSSettings& settings)
    : m_settings(settings), m_hints(std::make_unique<KSUpdateHintList>())
{
}

KSBatchState::~KSBatchState() = default;

void KSBatchState::BeginBatch()
{
    ++m_depth;
}

void KSBatchState::EndBatch()
{
    if (--m_depth > 0)
        return;
    m_answerToAll.reset();

    // A listener may run a batch of its own.
    const auto hints = std::exchange(m_hints, std::make_unique<KSUpdateHintList>());
    for (const KSUpdateHintList::Entry& entry : *hints)
        App().Broadcast(entry.hint);
}

Answer KSBatchState::Confirm(const QString& question, int prompt)
{
    return Ask(KSConfirmDialog(question), prompt);
}

Answer KSBatchState::ConfirmMissingInfo(ui::Text detail, std::string_view name, int prompt)
{
    return Ask(KSMissingInfoDialog(detail, name), prompt);
}

Answer KSBatchState::Ask(const KSConfirmDialog& dialog, int prompt)
{
    if (m_answerToAll || !(m_settings.Prompts & prompt))
        return m_answerToAll.value_or(Answer::Yes);

    const Answer answer = dialog.Run();
    if (answer != Answer::YesAll && answer != Answer::NoAll)
        return answer;
    const Answer plain = answer == Answer::YesAll ? Answer::Yes : Answer::No;
    if (IsOpen())
        m_answerToAll = plain;
    return plain;
}

void KSBatchState::Queue(const KSUpdateHint& hint)
{
    if (!HintsSuppressed)
        m_hints->Merge(hint);
}

void KSBatchState::Bury(std::unique_ptr<KSRecord> record)
{
    m_hints->Bury(std::move(record));
}

bool KSBatchState::IsBuried(const KSRecord& record) const
{
    return m_hints->IsBuried(record);
}
