/*
 * Defines the slot through which playerFeatures() reaches the registered implementation.
 */
#include "player/PlayerFeatures.h"

CORVANE_VIEW_SLOT(PlayerFeatures, playerFeatures)
