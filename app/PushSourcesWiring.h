#pragma once
// What the background notifications are built from, gathered from the features that
// hold it: the worker jobs, the strategic map's next war and marches, the camp war's
// opening, the player's protection, the shipyard and ammunition queues. Main thread only.
#include "player/host/PushNotifications.h"

// The sources as they stand now; a feature not running gives nothing.
PushSources GatherPushSources();
