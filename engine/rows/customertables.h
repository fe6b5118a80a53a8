// The accounts, the contacts, and which contacts an account has.
#pragma once

#include "engine/rows/settable.h"

extern const KETable& KEAccount;
extern const KETable& KEContact;
extern const KESetTable KEAccountContact;

/// A table that links contacts to their owner.
KESetTable ContactSet(std::string name, std::string ownerColumn);
