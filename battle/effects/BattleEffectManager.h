#pragma once
// The battle's short-lived effects: rented by path at a pose, tracked once each (projectiles
// add themselves too), and taken away together when the battle is cleared.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class BattleEffectManager {
 public:
  BattleEffectManager() = delete;

  // A pooled copy of the template placed there (under the parent when given), tracked; none
  // when the template gives none.
  static plat::Ref<plat::GameObject> InitEffect(std::string_view name, const plat::Vector3& position,
                                                const plat::Quaternion& rotation,
                                                const plat::Ref<plat::GameObject>& parent);
  // Tracks an object rented elsewhere (a shot), unless it is tracked already.
  static void AddEffect(std::string_view name, const plat::Ref<plat::GameObject>& object);
  // Destroys the object.
  static void RemoveEffect(plat::GameObject& object);
  // The tracked objects with the path each was rented under, in rent order, each once.
  static const std::vector<std::pair<std::string, plat::Ref<plat::GameObject>>>& effectList();
  // Every tracked object that still exists and is not idle in a pool goes: back to its pool
  // by id when it ends itself (AutoDestructShuriken), else destroyed. Then the list is empty.
  static void ClearEffects();
  // Forgets the tracked objects without touching them.
  static void UnInitialize();
};
