#pragma once
// Mark: the icon of a cell's mark on its info card: the fortress icon for a fortress
// mark, the defence icon for a normal mark on the player's cell, the attack icon for
// any other normal mark (an unknown cell counts as not the player's), none without a
// mark.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Mark : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> atk;
  plat::Ref<plat::GameObject> def;
  plat::Ref<plat::GameObject> fortress;

  void SetInfo(std::int32_t key);
  // The given icon at scale one, the others at zero (all at zero for null).
  void SetScale(const plat::GameObject* shown);
};
