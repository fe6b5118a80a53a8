// The entities that go into data files, as the framework and as the files know them.
#pragma once

#include "desktop/framework/app/entity.h"
#include "desktop/interchange/datafile/columns.h"
#include "platform/ui/icon.h"
#include "platform/ui/text.h"

struct KSDatasetInfo {
    KSDataTable table;
    KSEntity entity;
    ui::Text plural;
    ui::Icon icon;
};

/// Both throw for what is not one of the six.
const KSDatasetInfo& KSDatasetOf(KSDataTable table);
const KSDatasetInfo& KSDatasetOf(KSEntity entity);
