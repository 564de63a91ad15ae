/*
 * Defines the corpsView() slot through which corps replies reach the view.
 */
#include "player/corps/CorpsView.h"

CORVANE_VIEW_SLOT(CorpsView, corpsView)
