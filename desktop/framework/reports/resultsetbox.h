// The part of a print dialog that asks which records to print: all, the selected ones or a saved query's.
#pragma once

#include "desktop/framework/settings/query.h"

#include <QGroupBox>

class QComboBox;
class QPushButton;
class QRadioButton;

enum class KSResultSet { All, Selected, Query };

class KSResultSetBox : public QGroupBox {
public:
    /// Offers the saved queries of that kind. Without a selection, that choice is disabled.
    KSResultSetBox(const QString& title, KSQueryKind kind, bool hasSelection);

    /// The saved query with the title of `query` is preselected.
    void SetChoice(KSResultSet choice, const KSQueryPtr& query);

    KSResultSet Choice() const;

    /// Null unless the choice is Query and one is chosen.
    KSQueryPtr Query() const;

    /// False, after telling the user, when the choice is Query and none is chosen.
    bool IsComplete() const;

private:
    void ListQueries();
    void BuildQuery();
    void EnableQueryControls();

    KSQueryKind m_kind;
    std::vector<KSQueryPtr> m_queries; ///< In the order of the combo box.
    QRadioButton* m_all;
    QRadioButton* m_selected;
    QRadioButton* m_byQuery;
    QComboBox* m_query;
    QPushButton* m_build;
};
