// The dialog in which a query is composed, opened, saved and started.
#pragma once

#include "desktop/framework/settings/query.h"
#include "engine/tableinfo.h"
#include "platform/ui/dialog.h"

#include <optional>

class KSConditionEditor;
class QComboBox;

/// Run accepts the dialog; running the query is the caller's business.
class KSQueryBuilderDialog : public ui::Dialog {
public:
    /// Gives the query a fresh title. If it has a kind, the dialog is bound to that.
    explicit KSQueryBuilderDialog(const KSQueryPtr& query, QWidget* parent = nullptr);

    /// What Run and Save write to: the caller's query, or a saved one that was chosen under Title.
    const KSQueryPtr& SelectedQuery() const { return m_selected; }

    void accept() override;

private:
    struct ResultType {
        KSQueryKind kind;
        KSTableInfo table;
    };

    void ListResultTypes();
    void ListTitles();
    void Load(const KSQueryPtr& query);
    void EditCondition(std::string_view where);

    /// The selected query as the controls have it. Nothing when they hold a fault, which has been shown.
    std::optional<KSQuery> ReadControls();
    void Open();
    void Save();

    /// Whether a query of that kind may be edited here. Run would make one whose kind has no result type into
    /// one about incidents.
    bool Fits(KSQueryKind kind) const;

    /// Whether a saved query other than the selected one has the title.
    bool IsTitleTaken(const QString& title) const;

    KSQueryPtr m_query;
    KSQueryPtr m_selected;
    KSQueryKind m_fixedKind;
    std::vector<ResultType> m_resultTypes; ///< In the order of their combo box.
    std::vector<KSQueryPtr> m_titled;      ///< Likewise.

    QComboBox* m_resultType;
    QComboBox* m_title;
    KSConditionEditor* m_condition;
};
