#include "player/map/MapView.h"

ViewSlot<MapView>& mapView() {
  static ViewSlot<MapView> slot("MapView");
  return slot;
}
