// Every record class, for the code that deals with all of them.
#pragma once

#include "records/account.h"
#include "records/attacheddocument.h"
#include "records/configuration.h"
#include "records/contact.h"
#include "records/customdefinition.h"
#include "records/group.h"
#include "records/hardware.h"
#include "records/incident.h"
#include "records/notifytrigger.h"
#include "records/parameter.h"
#include "records/project.h"
#include "records/report.h"
#include "records/source.h"
#include "records/user.h"
#include "records/version.h"
