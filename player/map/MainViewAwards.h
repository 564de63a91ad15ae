#pragma once
// What the map model asks of the main view's pop-up queue: the pending award of the
// kind just claimed is cleared (reply 4021). The hub's main view manager registers
// itself while it lives; until then a call is logged once by name and does nothing.
// Main thread only.
#include "core/ViewSlot.h"

class MainViewAwards {
 public:
  virtual ~MainViewAwards() = default;

  // The pending map-war award of the claimed kind (the world's or the own one) is cleared.
  virtual void ClearPendingAward() = 0;
};

// The registered main view.
ViewSlot<MainViewAwards>& mainViewAwards();
