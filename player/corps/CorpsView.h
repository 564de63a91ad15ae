#pragma once
// What the corps replies ask of the layers above them: the store on its coin tab,
// and the player's own ship list, which the shipyards own. The main screen's
// wiring registers its implementation; until then every call is logged once by
// name and does nothing (a ship list body is skipped). Main thread only.
#include "core/ViewSlot.h"

namespace Corvane::Net {
class ByteBuffer;
}

class CorpsView {
 public:
  virtual ~CorpsView() = default;

  // The store opens on its coin tab (the coin store dialog was confirmed).
  virtual void ToStoreCoin() = 0;
  // Reads the player's own ship list (1199) into the shipyards' list, adding no blueprints.
  virtual void ReadOwnShips(Corvane::Net::ByteBuffer& body) = 0;
};

// The registered implementation.
ViewSlot<CorpsView>& corpsView();
