// Printing from a list window.
#pragma once

#include "desktop/framework/app/entity.h"
#include "desktop/framework/reports/resultsetbox.h"
#include "platform/ui/dialog.h"

class KSListWindow;

/// Has the window's Print and Print Preview commands take all of its records, the selected ones or those of a
/// saved query, as the user chooses. A window that shows a query's result passes a function that gives it.
void KSAddPrintCommands(KSListWindow& window, KSEntity entity, std::function<KSQueryPtr()> query = {});

class KSPrintOptionsDialog : public ui::Dialog {
public:
    KSPrintOptionsDialog(KSEntity entity, bool hasSelection, QWidget* parent = nullptr);

    KSResultSetBox& ResultSet() const { return *m_resultSet; }

    /// A ReportFormat.
    std::int32_t Format() const;

    void accept() override;

private:
    KSResultSetBox* m_resultSet;
    QRadioButton* m_bulletList;
};
