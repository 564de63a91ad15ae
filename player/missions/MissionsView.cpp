/*
 * Defines the slot behind missionsView().
 */
#include "player/missions/MissionsView.h"

CORVANE_VIEW_SLOT(MissionsView, missionsView)
