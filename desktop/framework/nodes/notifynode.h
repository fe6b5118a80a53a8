// The node of a notification.
#pragma once

#include "desktop/framework/nodes/node.h"

class KSNotifyTrigger;

class KSNotifyNode : public KSNode {
public:
    static const KSNodeKind& Kind();
    explicit KSNotifyNode(KSNotifyTrigger& notification);

    std::string GetCaption() const override;
    ui::Icon GetImage() const override;

    bool CanDelete() const override { return true; }
    bool Delete() override;

    /// Shows what the notification announces, and deletes the notification if that succeeds.
    void Open() override;
};
