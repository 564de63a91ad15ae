#pragma once
// The refinery stock of a colonize station asked of the server (3010/11 with its uid,
// unwatched: no waiting screen); the reply is 1055. Nothing is asked while the defence
// layout editor is open.
#include "core/tables/rows/ColonizeStation.h"

void sendRefreshRes(const ColonizeStation& station);
