#include "desktop/framework/operations/questions.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/batch.h"
#include "platform/ui/messages.h"

using ui::Answer;

bool KSConnectFor(KSRecord& record)
{
    const KSRef<KSRecord> alive(&record);
    return App().CheckConnection() && alive;
}

KSVerdict KSConfirm(ui::Text question, const std::string& name, int prompt)
{
    const Answer answer =
        question.View().empty() ? Answer::Yes : App().Batch().Confirm(question(name), prompt);
    return answer == Answer::Yes  ? KSVerdict::Proceed
           : answer == Answer::No ? KSVerdict::Skip
                                  : KSVerdict::Stop;
}

bool KSOfferToStore(KSRecord& record, const QString& question)
{
    const Answer answer = ui::Ask(question, ui::Buttons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && App().Modify(record));
}

bool KSNeedsStoring(const KSRecord& record)
{
    return !record.IsStored() ||
           (record.GetState() != 0 && KSDescribe(KSEntityOf(record)).FlagsToWrite(record.GetState()) != 0);
}

KSVerdict KSConfirmStoring(const KSRecord& record, int prompt)
{
    const KSEntityDescription& entity = KSDescribe(KSEntityOf(record));
    const ui::Text question = record.IsStored() ? entity.texts.askModify : entity.texts.askInsert;
    return KSConfirm(question, entity.name(record), prompt);
}
