#pragma once
// The mission screens' red dots.
#include "ui/shell/RedPointManager.h"

// Sets one of the mission screens' red dots (nothing without the red-dot manager).
void SetMissionRedPoint(RedPointType type, bool on);
