#include "player/map/MapView.h"

ViewSlot<MapView>& mapView() {
  static ViewSlot<MapView> slot("MapView");
  return slot;
}

namespace {
// Made as the program starts, so the wiring inventory lists it before anything asks for it.
[[maybe_unused]] const bool kMapViewMade = (mapView(), true);
}  // namespace
