#pragma once
// Match3v3ResultPlayerItem: one player of a team on the 3v3 result screen: head icon,
// name and corps (escaped: other players wrote them), contribution abbreviated, the name
// in the winners' colour or the plain one, and the report button, never on the own row.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/SlgObjProto.pb.h"

class Match3v3ResultPlayerItem : public plat::ui::ItemContext {
 public:
  static constexpr const char* kWinnerColour = "FFA200";
  static constexpr const char* kPlainColour = "DCDCDC";

  // The record is shared with the settlement it belongs to (never copied).
  using Info = std::shared_ptr<const Proto::WarEndPlayerInfo>;

  Match3v3ResultPlayerItem(Info info, bool isWinner, bool isOwnTeam);

  Info m_info;
  plat::bind::Property<bool> IsMeProperty{false};
  plat::bind::Property<bool> IsMineProperty{false};
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> CorpsNameProperty;
  plat::bind::Property<std::string> ContributeProperty;
  plat::bind::Property<bool> IsReportProperty{false};
  plat::bind::Property<std::string> NameColorProperty;

  // An absent record changes nothing.
  void Refresh(Info info, bool isWinner, bool isOwnTeam);
  // Shows or hides the report button; the own row keeps it hidden.
  void ShowReport(bool shown);
  // Opens the report pop-up on this player (user id, role name).
  void Report();
};
