#pragma once
// One row of the sign-up panel's member list: the member's head, name, level,
// position badge and whether the member signed up. Rows are refreshed in place
// when a new list arrives.
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"

class SlgApplyListItem : public plat::ui::ItemContext {
 public:
  static constexpr const char* kSignedColor = "21D42F";
  static constexpr const char* kUnsignedColor = "808080";

  explicit SlgApplyListItem(const Proto::SignedMember* member);

  plat::bind::Property<std::string> HeadIconProperty;
  // Escaped: a member name is the player's own text.
  plat::bind::Property<std::string> PlayerNameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::string> CorpsPosIconProperty;
  plat::bind::Property<std::string> StateProperty;
  plat::bind::Property<std::string> StateColorProperty;

  // Every value from the member; a null member changes nothing.
  void Refresh(const Proto::SignedMember* member);
};
