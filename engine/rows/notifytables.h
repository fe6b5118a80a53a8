// The triggers that changes leave, and the notifications made of them. A row's stamp is its key.
#pragma once

#include "engine/rows/table.h"

extern const KETable& KENotifyTrigger;
extern const KETable& KENotify;
