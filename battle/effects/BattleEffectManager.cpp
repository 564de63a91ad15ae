/*
 * Keeps one process-wide list of battle effects, split by a count into a front part from ended
 * battles and a back part from the current one. SceneCleared moves the split to the end of the
 * list, AddEffect appends behind it, and ClearEffects takes entries off the front and hands each
 * object back. The registry entry at the bottom only forwards UnInitialize to these statics.
 */
#include "battle/effects/BattleEffectManager.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "battle/effects/AutoDestructShuriken.h"
#include "battle/effects/BattleEffectRegistry.h"
#include "battle/session/BattleManager.h"
#include "core/GeneralManager.h"
#include "platform/core/Engine.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using Tracked = BattleEffectManager::Tracked;

// Invariant: ended never exceeds list.size(), so erasing an entry before the split must also lower
// ended.
struct Tracking {
  Tracked list;
  // The first `ended` entries were tracked before the battle scene was last cleared.
  std::size_t ended = 0;
};

Tracking& tracking() {
  static Tracking state;
  return state;
}

Tracked::iterator findTracked(const plat::GameObject& object) {
  Tracked& list = tracking().list;
  return std::find_if(list.begin(), list.end(), [&object](const auto& entry) { return entry.second.get() == &object; });
}

}  // namespace

plat::Ref<plat::GameObject> BattleEffectManager::InitEffect(std::string_view name, const plat::Vector3& position,
                                                            const plat::Quaternion& rotation,
                                                            const plat::Ref<plat::GameObject>& parent) {
  plat::Ref<plat::GameObject> effect = ResourcesLoader::RentBattleObj(name, position, rotation, parent);
  AddEffect(name, effect);
  return effect;
}

void BattleEffectManager::AddEffect(std::string_view name, const plat::Ref<plat::GameObject>& object) {
  plat::GameObject* effect = object.get();
  if (!effect) return;
  Tracking& t = tracking();
  auto found = findTracked(*effect);
  if (found != t.list.end()) {
    // A tracked object from the current part stays where it is. One from the ended part moves to
    // the back: with 5 entries and ended 3, index 1 is erased, ended drops to 2 and the object is
    // appended as the fifth entry.
    if (std::size_t(found - t.list.begin()) >= t.ended) return;
    t.list.erase(found);
    --t.ended;
  }
  t.list.emplace_back(std::string(name), object);
}

void BattleEffectManager::RemoveEffect(plat::GameObject& object) { plat::Destroy(object); }

const Tracked& BattleEffectManager::effectList() { return tracking().list; }

void BattleEffectManager::SceneCleared() { tracking().ended = tracking().list.size(); }

Tracked BattleEffectManager::TakeEndedEffects() {
  Tracking& t = tracking();
  // With 5 entries and ended 3, a battle scene gives up the first 3 and keeps 2; outside one all 5
  // go.
  const auto end = t.list.begin() + std::ptrdiff_t(BattleManager::InBattleScene() ? t.ended : t.list.size());
  Tracked taken(std::make_move_iterator(t.list.begin()), std::make_move_iterator(end));
  t.list.erase(t.list.begin(), end);
  // The whole ended part has left the list in both cases.
  t.ended = 0;
  return taken;
}

void BattleEffectManager::HandBack(const plat::Ref<plat::GameObject>& object) {
  plat::GameObject* effect = object.get();
  if (!effect || effect->destroying() || ResourcesLoader::isIdle(*effect)) return;
  if (auto* lifetime = effect->GetComponent<AutoDestructShuriken>()) {
    ResourcesLoader::returnObjectByID(lifetime->UniqueId(), object);
  } else {
    RemoveEffect(*effect);
  }
}

void BattleEffectManager::ClearEffects() {
  // The entries leave the shared list before the first hand-back, so nothing done to an object
  // here can disturb the loop.
  for (const auto& entry : TakeEndedEffects()) HandBack(entry.second);
}

void BattleEffectManager::UnInitialize() { tracking() = {}; }

namespace {

// The effect manager's place in the manager registry: the class itself is process-wide
// statics, so the registry holds this entry, whose UnInitialize (on the way back to
// "login") forgets the tracked objects.
class BattleEffectRegistryEntry final : public IManager {
 public:
  void Initialize() override {}
  void UnInitialize() override { BattleEffectManager::UnInitialize(); }
  void RegistNetHandler() override {}
};

}  // namespace

bool InstallBattleEffectManager() {
  return GeneralManager::SetFactory("BattleEffectManager", [] { return std::make_unique<BattleEffectRegistryEntry>(); });
}
