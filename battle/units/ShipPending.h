#pragma once
// Transitional: the battle session's reads the ship makes, through the names the session
// gives them once they are there and a stated default until then.
#include <cstdint>

#include "battle/units/PendingFields.h"

namespace ship_pending {

// The colonize states of a battle.
inline constexpr std::int32_t kColonizeNone = 0;
inline constexpr std::int32_t kColonizeAttack = 1;
inline constexpr std::int32_t kColonizeDefend = 3;
// The battle mode whose side colours are swapped.
inline constexpr std::int32_t kModeEVP = 11;

// While the battle is paused (default: the battle clock's pause).
template <class Scene>
bool paused() {
  if constexpr (requires { Scene::PauseTime(); }) return bool(Scene::PauseTime());
  else return Scene::clock().paused();
}
// No defending colonize ship in the scene.
template <class Scene>
bool slgBattle() {
  if constexpr (requires { Scene::SLGBattle(); }) return bool(Scene::SLGBattle());
  else return pending::colonizeShipOf<Scene>(false) == nullptr;
}
template <class M>
bool evp() {
  if constexpr (requires { M::battleMode; }) return std::int32_t(M::battleMode) == kModeEVP;
  else return false;
}
// A battle scene is up (state not BATTLE_END).
template <class M>
bool inBattleScene() {
  if constexpr (requires { M::InBattleScene(); }) return bool(M::InBattleScene());
  else return std::int32_t(M::sceneState) != 0;
}

}  // namespace ship_pending
