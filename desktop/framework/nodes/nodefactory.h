// The node that suits a record of any class.
#pragma once

#include "desktop/framework/nodes/node.h"

/// Null for a record that is never shown in its own right. A form takes drops through such a node:
///
///     KSMakeNode(record)->OnDrop(*event->mimeData());
KSNodePtr KSMakeNode(KSRecord& record);

/// `record` is of the class that the node is made for.
template <class Node, class Record>
KSNodePtr KSMakeNodeOf(KSRecord& record)
{
    return std::make_shared<Node>(static_cast<Record&>(record));
}
