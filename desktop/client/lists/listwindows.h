// The windows that list what the cache holds of one entity.
#pragma once

#include "desktop/framework/lists/nodewindows.h"

/// Prints and exports all of its records or the selected ones.
class KMCacheListWindow : public KSListWindow {
protected:
    KMCacheListWindow(KSEntity entity, const QString& title);
};

template <KSEntity Entity>
class KMListWindowOf : public KMCacheListWindow {
public:
    explicit KMListWindowOf(const QString& title) : KMCacheListWindow(Entity, title) {}
};

using KMAccountListWindow = KMListWindowOf<KSEntity::Account>;
using KMContactListWindow = KMListWindowOf<KSEntity::Contact>;
using KMIncidentListWindow = KMListWindowOf<KSEntity::Incident>;
using KMProjectListWindow = KMListWindowOf<KSEntity::Project>;
using KMUserListWindow = KMListWindowOf<KSEntity::User>;

/// Opening a row shows what the notification is about, and removes the row.
class KMNotifyListWindow : public KSListWindow {
public:
    explicit KMNotifyListWindow(const QString& title);
};
