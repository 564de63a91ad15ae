#pragma once
// A server-message row of the main screen's tie list: its label and its
// position; a tap announces the position.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "ui/shell/UIModel.h"

class TieItem : public plat::bind::Context {
 public:
  explicit TieItem(std::string text);

  plat::bind::Property<std::string> TieLableProperty;
  std::int32_t index = 0;

  // Broadcasts E_CLICKTIE_RSP with the position.
  void OnClick();
};
