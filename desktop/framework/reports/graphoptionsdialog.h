// Asks which graph to print, how to draw it, and for which dates and incidents.
#pragma once

#include "desktop/framework/reports/resultsetbox.h"
#include "platform/ui/dialog.h"
#include "records/report.h"

#include <optional>

class QLabel;
class QListWidget;

/// When it is accepted, the chosen graph has its chart type, period, dates and filter text.
class KSGraphOptionsDialog : public ui::Dialog {
public:
    KSGraphOptionsDialog(const KSReportList& graphs, bool hasSelection, QWidget* parent = nullptr);

    /// Null when there are no graphs, and then the dialog can only be cancelled.
    KSReport* Report() const;
    const KSResultSetBox& ResultSet() const { return *m_resultSet; }
    bool WantsPreview() const { return m_wantsPreview; }

private:
    void OfferDates();
    void ShowGraph();
    void Finish(bool preview);
    std::optional<KSTime> ReadDate(QComboBox& box);

    std::vector<KSRef<KSReport>> m_graphs; ///< In the order of the list.
    bool m_wantsPreview = false;

    QListWidget* m_list;
    QLabel* m_description;
    QComboBox* m_type;
    QComboBox* m_totals;
    QComboBox* m_from;
    QComboBox* m_to;
    KSResultSetBox* m_resultSet;
    QPushButton* m_print;
    QPushButton* m_preview;
};
