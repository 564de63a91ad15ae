#pragma once
// What the map panel asks of the screens above the map: the chat panel's show flag
// and whether sharing is offered. The main screen's wiring registers its
// implementation; until then a call is logged once by name and answers the default
// given here. Main thread only.
#include "core/ViewSlot.h"

class MapPanelView {
 public:
  virtual ~MapPanelView() = default;

  // The chat panel's model is told to show or hide (its ifshow).
  virtual void ChatShown(bool shown) = 0;
  // Sharing screenshots is offered. Default false.
  virtual bool CanShare() = 0;
};

// The registered implementation.
ViewSlot<MapPanelView>& mapPanelView();
