// The browser: the tree of projects, under a toolbar that runs the saved queries.
#pragma once

#include "desktop/framework/lists/nodewindows.h"

class QComboBox;

class KMBrowserTreeWindow : public KSTreeWindow {
public:
    explicit KMBrowserTreeWindow(const QString& title);

    bool StaysOnCloseAll() const override { return true; }
    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

private:
    void AddToolbar();
    void FillQueries();
    void SelectCurrentQuery();
    void ExecuteQuery();

    QComboBox* m_queries;
    QAction* m_execute = nullptr;
};
