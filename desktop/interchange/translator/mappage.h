// The translator's page for the order of the file's columns.
#pragma once

#include "desktop/interchange/translator/translatepage.h"

class QListWidget;
class QPushButton;

class KSTranslateMap : public KSTranslatePage {
public:
    KSTranslateMap(KSTranslateOptions& options, KSDirection direction);

    void Load() override;
    void Store() override { Options().CompleteFieldOrder(); }

private:
    /// The table's columns that are not in the order yet.
    std::vector<KSColumnIndex> UnusedColumns() const;
    void Fill(QListWidget& list, const std::vector<KSColumnIndex>& columns) const;
    void Insert(const std::vector<KSColumnIndex>& columns);
    void AddSelected();
    void RemoveSelected();
    void RemoveAll();
    void EnableButtons();

    KSDirection m_direction;
    QListWidget* m_available;
    QListWidget* m_order;
    QPushButton* m_add;
    QPushButton* m_remove;
};
