/*
 * Defines the view slot that mainViewAwards() hands out.
 */
#include "player/map/MainViewAwards.h"

CORVANE_VIEW_SLOT(MainViewAwards, mainViewAwards)
