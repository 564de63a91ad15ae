#pragma once
// Whether a screen offers sharing, decided from the live facts: the server's share
// switch and the share targets the host reported (the common manager), the new-player
// guide, this build's platform and account channel, and the login region.
#include "player/CommonChecks.h"

// The facts as they stand now; without a common manager the switch reads on and no
// target is offered.
ShareFacts CurrentShareFacts();

// CanShare over CurrentShareFacts.
bool CanShareNow();
