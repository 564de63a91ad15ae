#pragma once
// The corps replies' calls upward (CorpsView): the status bar's way to the coin store
// and the shipyards' own ship list. InstallHubCorpsView registers the one instance.
#include "player/corps/CorpsView.h"

class HubCorpsView final : public CorpsView {
 public:
  // Opens the store on its coin tab as the status bar does.
  void ToStoreCoin() override;
  // Reads the list into the shipyard manager; without one the body is skipped.
  void ReadOwnShips(Corvane::Net::ByteBuffer& body) override;
};

void InstallHubCorpsView();
// Takes it off again (the corps replies' calls upward are then logged, not made).
void UninstallHubCorpsView();
