// The window that shows what one import has read.
#pragma once

#include "desktop/framework/lists/nodewindows.h"

/// It owns the list, which only refers to the records that the cache holds.
class KSImportListWindow : public KSListWindow {
public:
    KSImportListWindow(KSEntity entity, const QString& title, std::unique_ptr<KSRecordList> records);
};
