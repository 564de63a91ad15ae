#pragma once
// The timers of corps colony ships: production and upgrade. Their end does nothing;
// the server's reply finishes the ship.
#include "core/timer/TimeEvent.h"

class CorpsColonProduceEvent : public TimeEvent {};

class CorpsColonUpgradeEvent : public TimeEvent {};
