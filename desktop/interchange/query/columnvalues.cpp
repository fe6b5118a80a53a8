#include "desktop/interchange/query/columnvalues.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/dialogs/possiblevaluesdialog.h"
#include "desktop/framework/dialogs/recordnames.h"
#include "desktop/interchange/query/condition/condition.h"
#include "desktop/interchange/query/condition/values.h"
#include "engine/tableinfo.h"
#include "records/account.h"
#include "records/project.h"
#include "records/user.h"
#include "records/util/datetime.h"

#include <algorithm>

namespace {

/// The engine puts the logged-on user in its place, but not inside a literal.
constexpr char CurrentUser[] = "$USERID";

QStringList Users()
{
    return QStringList(CurrentUser) + KSNamesOf(App().Cache().Users);
}

QStringList Accounts()
{
    return KSNamesOf(App().Cache().Accounts);
}

QStringList Projects()
{
    return KSNamesOf(App().Cache().Projects);
}

template <int Kind>
QStringList Parameters()
{
    return KSNamesOf(*App().Cache().Configuration.GetParameters(Kind));
}

constexpr struct ValueList {
    std::string_view table;
    std::string_view column;
    QStringList (*values)();
} ValueLists[] = {
    {"Account", "UserID", Users},
    {"Account", "Code", Accounts},
    {"Incident", "ChangeID", Users},
    {"Incident", "RequestID", Users},
    {"Incident", "AssignID", Users},
    {"Incident", "Status", Parameters<ParameterKind::Status>},
    {"Incident", "Priority", Parameters<ParameterKind::Priority>},
    {"Incident", "Severity", Parameters<ParameterKind::Severity>},
    {"Incident", "Category", Parameters<ParameterKind::Category>},
    {"Incident", "ProjectName", Projects},
    {"Project", "Lead", Users},
    {"Project", "Name", Projects},
    {"Project", "AccountCode", Accounts},
};

const ValueList* ValueListOf(const KSCondition& condition)
{
    const auto* found = std::ranges::find_if(ValueLists, [&](const ValueList& list) {
        return list.table == condition.Table && list.column == condition.Column;
    });
    return found != std::end(ValueLists) ? found : nullptr;
}

} // namespace

std::string KSDefaultValue(const KSColumnInfo& column)
{
    switch (column.Type) {
    case KSColumnType::YesNo:
    case KSColumnType::Text:
        return KSQuoteValue(" ", column.GetQuoteChar());
    case KSColumnType::Short:
    case KSColumnType::Integer:
    case KSColumnType::Number:
        return "0";
    case KSColumnType::Date:
        return KSQuoteValue(KSDateTime::FormatTime(KSDateTime::Now()), column.GetQuoteChar());
    default:
        return {};
    }
}

bool KSHasValueList(const KSCondition& condition)
{
    return ValueListOf(condition) != nullptr;
}

std::optional<std::string> KSPickValues(const KSCondition& condition, const KSColumnInfo& column)
{
    using Choice = KSPossibleValuesDialog::Choice;
    const ValueList* list = ValueListOf(condition);
    if (!list)
        return std::nullopt;
    const bool takesSeveral = condition.HasListOperator() && !condition.HasPatternOperator();
    KSPossibleValuesDialog dialog(takesSeveral ? Choice::Multiple : Choice::Single);
    dialog.SetValues(list->values());
    for (const std::string& item : KSSplitValueList(condition.Value))
        dialog.SetSelection({ui::ToQt(item)});
    if (!dialog.Run() || dialog.GetSelection().isEmpty())
        return std::nullopt;

    std::string value;
    for (const QString& picked : dialog.GetSelection()) {
        const bool isVariable = list->values == Users && picked == CurrentUser;
        value += value.empty() ? "" : ",";
        value += isVariable ? CurrentUser : KSQuoteValue(ui::FromQt(picked), column.GetQuoteChar());
    }
    return condition.HasListOperator() ? '(' + value + ')' : value;
}
