#pragma once
// Dravicam: the touch camera of the strategic map, on "slgCamera" under "SlgMap". A tap
// that did not go down over a widget selects the cell under it (SlgGrid::RayPos) and
// tells the map panel (panelClick); every drag, every move asked for and every frame's
// position update lets the map service check the view window (UpdateGridInfo).
#include <functional>

#include "platform/addons/TouchCamera.h"

namespace Orvelle {

class Dravicam : public plat::addons::TouchCamera {
 public:
  // The map panel's part of a map tap (its energy panel back, the dispatch panel shut or
  // the plain map again); installed by the panel, empty until it is.
  static inline std::function<void()> panelClick;

 protected:
  void OnMapClick(plat::Vector2 position) override;
  void OnViewMoved() override;
};

}  // namespace Orvelle
