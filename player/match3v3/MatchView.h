#pragma once
// What the match managers and the map ask of the matching screens: the 3v3 room's
// state once its map war is entered, the solo war's end pop-up, and the 3v3 pop-ups
// the map opens. The matching feature registers its implementation when it installs;
// until then every call is logged once by name and does nothing. Main thread only.
#include <cstdint>

#include "core/ViewSlot.h"

class MatchView {
 public:
  virtual ~MatchView() = default;

  // The 3v3 room's state to INGAME (its map war was entered).
  virtual void RoomInGame() = 0;
  // The solo war's end pop-up: the one kept is shown again, else a new one is loaded.
  virtual void ShowSoloEnd() = 0;
  // The 3v3 card pop-up for extracting ten blueprints, no arguments.
  virtual void CreateExtractTenBluePrint() = 0;
  // The 3v3 guide pop-up on the page.
  virtual void CreateGuidePage(std::int32_t page) = 0;
};

// The registered matching screens.
ViewSlot<MatchView>& matchView();
