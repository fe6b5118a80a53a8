// Who is told of a change.
#pragma once

#include "platform/core/text.h"

#include <set>
#include <string>

class KSNotifyTrigger;

/// User ids, each once however it is spelled.
using KNRecipients = std::set<std::string, core::LessNoCase>;

/// Adds the users whom the trigger concerns and returns a KEResult. A record that is gone concerns nobody;
/// one that the server's user may not fetch gives NoRight, save a project's parent, which counts as gone.
/// The user who made the change is not left out; each client decides that for itself.
int FindRecipients(const KSNotifyTrigger& trigger, KNRecipients& recipients);
