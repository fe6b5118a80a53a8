// The part of the query builder that composes a condition on one table, by picking columns or by typing.
#pragma once

#include "desktop/interchange/query/condition/condition.h"
#include "engine/tableinfo.h"

#include <QWidget>

#include <optional>

class KSWhereClauseEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// The text and the tree follow each other. While the text cannot be read, there is no tree, and nothing
/// rewrites the text.
class KSConditionEditor : public QWidget {
public:
    KSConditionEditor();
    ~KSConditionEditor() override;

    /// Starts afresh.
    void Edit(KSTableInfo table, std::string_view where);

    /// The clause as a query holds it. Nothing when a part cannot be read, which the user has then been told.
    std::optional<std::string> ReadClause();

private:
    void Connect();

    // From the controls to the tree
    void Sync();
    void ReadText();
    void ReadConditionControls();

    // The commands
    void SelectCondition(int row);
    void Add();
    void Remove();
    void SetConnector(KSConnector connector);
    void PickValues();

    // From the tree to the controls
    void ListConditions();
    void ShowCondition();
    void ShowTree();
    void EnableControls();
    void SelectValueText();

    /// Null for a column that the table does not have.
    const KSColumnInfo* CurrentColumn() const;

    KSTableInfo m_table;
    std::unique_ptr<KSCondition> m_root;
    KSCondition* m_current = nullptr; ///< In m_root.
    std::string m_syncedText;         ///< What the box held when it last agreed with the tree.

    QListWidget* m_available;
    QListWidget* m_selected;
    QPushButton* m_add;
    QPushButton* m_remove;
    QComboBox* m_operand;
    QLineEdit* m_value;
    QPushButton* m_pick;
    QPushButton* m_and;
    QPushButton* m_or;
    KSWhereClauseEdit* m_text;
    QLabel* m_fault;
};
