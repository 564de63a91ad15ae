/*
 * Defines through the slot macro the matchView() accessor the header declares.
 */
#include "player/match3v3/MatchView.h"

CORVANE_VIEW_SLOT(MatchView, matchView)
