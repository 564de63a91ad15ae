/*
 * Keeps a table of fog revealers keyed by exact position and passes each change on to the scene's
 * fog object when there is one. InitFOWParam sets the cell length from which the radii come, so it
 * has to run before the first wide reveal, which fixes the wide radii. BootFow opens the gate that
 * RevealGrid and HideGrid check; ShutdowFow closes it and empties the table.
 */
#include "player/map/FowManager.h"

#include <string>

#include "platform/addons/Fog.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace {

std::unique_ptr<FowManager>& instanceSlot() {
  static std::unique_ptr<FowManager> slot;
  return slot;
}

}  // namespace

FowManager& FowManager::Instance() {
  if (!instanceSlot()) instanceSlot() = std::make_unique<FowManager>();
  return *instanceSlot();
}

void FowManager::ResetForTests() { instanceSlot().reset(); }

float FowManager::revealRadius() {
  // Zero means not computed yet. A first read at gridLength 2 gives 5, and a later length of 3
  // leaves it at 5 while oneCellRadius() moves to 4.5.
  if (revealRadius_ == 0.0f) revealRadius_ = gridLength * 2.5f;
  return revealRadius_;
}

float FowManager::semiReveal() {
  if (semiReveal_ == 0.0f) semiReveal_ = gridLength * 2.5f;
  return semiReveal_;
}

void FowManager::InitFOWParam(float length, float worldSize, const plat::Vector3& origin) {
  // Stored before the fog lookup, so the radii follow the board even without a fog object.
  gridLength = length;
  plat::addons::Fog* fog = plat::addons::Fog::current();
  if (!fog) {
    plat::log::warning("FowManager: the map scene has no fog object; nothing is covered");
    return;
  }
  fog->Init(plat::Mathf::FloorToInt(worldSize), origin);
}

void FowManager::BootFow() {
  isActive_ = true;
  if (plat::addons::Fog* fog = plat::addons::Fog::current()) fog->Boot();
}

void FowManager::ShutdowFow() {
  isActive_ = false;
  revealerDic_.clear();
  if (plat::addons::Fog* fog = plat::addons::Fog::current()) fog->Shutdown();
}

void FowManager::RevealGrid(const plat::Vector3& position, bool one) {
  if (!isActive_) return;
  // A NaN in the key would break the ordering that the map's lookups rely on.
  if (!plat::isFinite(position)) {
    plat::log::warning("FowManager: a revealer at a position that is not finite is ignored");
    return;
  }
  const float inner = one ? oneCellRadius() : revealRadius();
  const float outer = one ? oneCellRadius() : semiReveal();
  auto found = revealerDic_.find(keyOf(position));
  if (found != revealerDic_.end()) {
    if (found->second->innerRadius == inner && found->second->outerRadius == outer) return;
    // Erases the entry, so found is invalid from here on and the new revealer is stored by key.
    HideGrid(position);
  }
  auto revealer = plat::addons::Fog::CreateRevealer();
  revealer->position = position;
  revealer->innerRadius = inner;
  revealer->outerRadius = outer;
  revealer->lineOfSight = plat::addons::FogRevealer::LineOfSight::None;
  revealer->isActive = true;
  revealerDic_[keyOf(position)] = revealer;
  if (plat::addons::Fog* fog = plat::addons::Fog::current()) fog->AddRevealer(revealer);
}

void FowManager::HideGrid(const plat::Vector3& position) {
  if (!isActive_) return;
  auto found = revealerDic_.find(keyOf(position));
  if (found == revealerDic_.end()) return;
  // Must come before the erase, which invalidates found and may free the revealer.
  if (plat::addons::Fog* fog = plat::addons::Fog::current()) fog->DeleteRevealer(found->second);
  revealerDic_.erase(found);
}

std::shared_ptr<plat::addons::FogRevealer> FowManager::RevealerAt(const plat::Vector3& position) const {
  auto found = revealerDic_.find(keyOf(position));
  return found == revealerDic_.end() ? nullptr : found->second;
}
