/*
 * Defines the view slot that mapView() hands out.
 */
#include "player/map/MapView.h"

CORVANE_VIEW_SLOT(MapView, mapView)
