#pragma once
// One player of the 3v3 ready check: head icon, whether it is the player and
// the ready mark. The row holds the room record it was filled from, so a mark
// set here is set on that record too.
#include <memory>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "proto/MatchObj.pb.h"

class MatchSucPlayerItem : public plat::bind::Context {
 public:
  explicit MatchSucPlayerItem(std::shared_ptr<Proto::PlayerMatchInfo> info);

  std::shared_ptr<Proto::PlayerMatchInfo> m_info;

  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<bool> IsMeProperty{false};
  plat::bind::Property<bool> IsReadyProperty{false};

  // Fills the row again from the record; a missing record changes nothing.
  void Refresh(std::shared_ptr<Proto::PlayerMatchInfo> info);
  // Sets the mark on the record and the row.
  void SetReady(bool ready);
  // Leaves the room (3055/8) when this row is the player's own: nobody may
  // ask the server to remove another player, an opponent least of all.
  void ExitGroup();
};
