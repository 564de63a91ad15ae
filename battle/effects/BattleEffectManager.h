#pragma once
// The battle's pooled effects: rented by name at a pose, tracked, and handed back
// together when the battle ends.
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class BattleEffectManager {
 public:
  BattleEffectManager() = delete;

  // A pooled copy of the template placed there (under the parent when given), or none
  // when the template does not exist.
  static plat::Ref<plat::GameObject> InitEffect(std::string_view name, const plat::Vector3& position,
                                                const plat::Quaternion& rotation,
                                                const plat::Ref<plat::GameObject>& parent);
  // Every copy handed out and not yet returned, in order.
  static const std::vector<std::pair<std::string, plat::Ref<plat::GameObject>>>& effectList();
  // Returns every tracked copy that still exists to its pool.
  static void ClearEffects();
};
