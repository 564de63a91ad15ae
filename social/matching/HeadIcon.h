#pragma once
// One player's head icon in a list of heads (a team in a 3v3 history line).
#include <cstdint>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class HeadIcon : public plat::bind::Context {
 public:
  explicit HeadIcon(std::int32_t head);

  plat::bind::Property<std::string> IconProperty;

  // The icon of the head index; an index without an icon shows the first.
  void Refresh(std::int32_t head);
};
