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
  using Tracked = std::vector<std::pair<std::string, plat::Ref<plat::GameObject>>>;

  BattleEffectManager() = delete;

  // A pooled copy of the template placed there (under the parent when given), tracked; none
  // when the template gives none.
  static plat::Ref<plat::GameObject> InitEffect(std::string_view name, const plat::Vector3& position,
                                                const plat::Quaternion& rotation,
                                                const plat::Ref<plat::GameObject>& parent);
  // Tracks an object rented elsewhere (a shot), unless it is tracked already. One tracked
  // before the scene was last cleared and rented again belongs to the battle of now.
  static void AddEffect(std::string_view name, const plat::Ref<plat::GameObject>& object);
  // Destroys the object.
  static void RemoveEffect(plat::GameObject& object);
  // The tracked objects with the path each was rented under, in rent order, each once.
  static const Tracked& effectList();
  // The battle scene was cleared: what is tracked so far belongs to a battle that ended.
  static void SceneCleared();
  // The tracked objects clearing takes, no longer tracked: all of them, but while the
  // session is in a battle scene (readied, fought or replayed) only those tracked before
  // the scene was last cleared. The battle of now keeps its shots and effects, so a late
  // clearing (an earlier battle's result panel hidden during this one) changes nothing in it.
  static Tracked TakeEndedEffects();
  // One object handed back unless it is gone, being destroyed or idle in a pool: to its pool
  // by id when it ends itself (AutoDestructShuriken), else destroyed.
  static void HandBack(const plat::Ref<plat::GameObject>& object);
  // Every object TakeEndedEffects gives goes back (HandBack).
  static void ClearEffects();
  // Forgets the tracked objects without touching them.
  static void UnInitialize();
};
