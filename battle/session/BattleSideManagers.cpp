/*
 * Defines the slot through which the battle session reaches its side managers.
 */
#include "battle/session/BattleSideManagers.h"

CORVANE_VIEW_SLOT(BattleSideManagers, battleSideManagers)
