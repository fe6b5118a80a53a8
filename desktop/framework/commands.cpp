#include "desktop/framework/commands.h"
