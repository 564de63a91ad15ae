#include "strategy/map/MapPanelView.h"

ViewSlot<MapPanelView>& mapPanelView() {
  static ViewSlot<MapPanelView> slot("MapPanelView");
  return slot;
}
