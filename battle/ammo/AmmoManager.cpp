/*
 * Keeps the tactical-weapon state in static members and updates it from server blocks and local
 * actions. The Apply functions build new maps from records already read, swap them in and then
 * broadcast, so listeners meet finished state. currentCount is shared by the queue, the weapon
 * blocks and UndoBuy, which makes the order of the snapshot's sections matter. While the warAmmos
 * hook yields a map, battle lookups use it in place of the player's weapons, and owned-weapon
 * blocks leave the loadout alone.
 */
#include "battle/ammo/AmmoManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include <fmt/format.h>

#include "battle/units/FleetServices.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/SnapshotSections.h"
#include "ui/shell/UITopManager.h"

namespace {

// Sums are made in 64 bits and clamped here, so 2147483647 plus 1 stays at 2147483647 instead of
// wrapping to a negative count.
std::int32_t saturated(std::int64_t value) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

// Units of every queue entry, as an owned-weapon block with reset counts them.
std::int64_t queuedUnits(const ProducePipeline* queue, std::int32_t atLeast) {
  // atLeast is the smallest entry that counts. Entries of 3, 0 and -2 give 3 with a floor of 1,
  // and 1 with INT32_MIN.
  std::int64_t units = 0;
  if (!queue) return units;
  for (const ProducePipeline::Entry& e : queue->buildList) {
    if (e->m_buildCount >= atLeast) units += e->m_buildCount;
  }
  return units;
}

const TacticsWeaponBuilding* weaponFactory() {
  Player* player = Player::player.get();
  // Null stands for no player, no building list, no factory or a record of another class, so each
  // caller has to test the result.
  if (!player || !player->Buildings()) return nullptr;
  const auto found = player->Buildings()->find(Building::BLD_WEAPON_FACTORY);
  if (found == player->Buildings()->end()) return nullptr;
  return dynamic_cast<const TacticsWeaponBuilding*>(found->second.get());
}

}  // namespace

void AmmoManager::UnInitialize() {
  currentCount = 0;
  Techs.clear();
  ammos.clear();
  battleUseAmmo.reset();
  RealBattleAmmo.clear();
  // Stopped before the pointer is dropped, since a queue still held elsewhere would outlive the
  // reset.
  if (pipeline_) pipeline_->Stop();
  pipeline_.reset();
  pendingBuys_.clear();
}

// ---- state ----

void AmmoManager::SetAmmos(AmmoMap map) {
  ammos = std::move(map);
  // Listeners get the address of the service's own map, whose contents the next SetAmmos replaces;
  // it is not a snapshot to keep.
  Messenger::Broadcast(EGameEvent::E_ammosChange, static_cast<const AmmoMap*>(&ammos));
  Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);
}

void AmmoManager::SetTechs(TechMap map) {
  Techs = std::move(map);
  Messenger::Broadcast(EGameEvent::E_ammoTechChange, static_cast<const TechMap*>(&Techs));
}

AmmoFactoryPipeline& AmmoManager::ammoPipeline() {
  if (!pipeline_) ReplacePipeline(nullptr);
  return *pipeline_;
}

void AmmoManager::ReplacePipeline(std::shared_ptr<AmmoFactoryPipeline> queue) {
  if (!queue) queue = std::make_shared<AmmoFactoryPipeline>();
  // Handing in the queue already in place must not stop it, hence the identity test.
  if (pipeline_ && pipeline_ != queue) pipeline_->Stop();
  pipeline_ = std::move(queue);
}

void AmmoManager::UndoBuy(std::int8_t type, std::int32_t count) {
  std::int32_t removed = 0;
  while (pipeline_ && removed < count && pipeline_->DeletePipeData(type)) ++removed;
  if (removed > 0) {
    // Everything is given back by the units really taken out: a request for 5 that finds 3 lowers
    // the count by 3 and refunds three units' cost.
    currentCount = saturated(std::int64_t(currentCount) - removed);
    const std::shared_ptr<Ammo>* row = ammos.find(type);
    Player* player = Player::player.get();
    if (player && row && *row) {
      // The cast widens the product before it is formed: 1500000 metal times 2000 units is
      // 3000000000, more than 32 bits hold.
      player->Metal(saturated(player->Metal() + std::int64_t((*row)->useMetal) * removed));
      player->Crystal(saturated(player->Crystal() + std::int64_t((*row)->useCrystal) * removed));
    }
  }
  // Sent even when nothing was removed or refunded.
  CommonRequests(GameRequestSender()).ProofreadingResources();
}

std::int32_t AmmoManager::GetAllAmmoCount() {
  std::int64_t sum = queuedUnits(pipeline_.get(), 1);
  for (const auto& [type, ammo] : ammos) {
    if (ammo && ammo->Count > 0) sum += ammo->Count;
  }
  currentCount = saturated(sum);
  return currentCount;
}

std::int32_t AmmoManager::GetMaxAmmoCapcity() {
  const TacticsWeaponBuilding* factory = weaponFactory();
  return factory ? factory->capacity : 0;
}

std::vector<std::shared_ptr<Ammo>> AmmoManager::getAllAmmos() {
  std::vector<std::shared_ptr<Ammo>> all;
  auto tables = SampleFactoryComponent::Tables();
  if (!tables) return all;
  for (const Ammo& row : tables->ammoSample) {
    const bool listed = std::any_of(all.begin(), all.end(), [&row](const auto& a) { return a->type == row.type; });
    if (listed) continue;
    const std::shared_ptr<Ammo>* owned = ammos.find(row.type);
    // Every element is a new object, so a caller that changes its count or slot alters neither the
    // table row nor the player's weapon.
    all.push_back(std::make_shared<Ammo>(owned && *owned ? **owned : row));
  }
  return all;
}

// ---- rows ----

std::shared_ptr<AmmoTech> AmmoManager::ammoTech(const Ammo& ammo) {
  // Weapon types are signed bytes while tech keys are unsigned, so type -56 has to look up key
  // 200.
  const std::shared_ptr<AmmoTech>* tech = Techs.find(static_cast<std::uint8_t>(ammo.type));
  return tech ? *tech : nullptr;
}

bool AmmoManager::isMax(const Ammo& ammo) {
  const auto tech = ammoTech(ammo);
  return tech && tech->IsTopLevel();
}

std::int32_t AmmoManager::GetEXP(const Ammo& ammo) {
  const auto tech = ammoTech(ammo);
  return tech ? tech->GetExp() : 0;
}

// ---- blocks ----

void AmmoManager::bytesReadAmmos(Corvane::Net::ByteBuffer& b, bool clear) { ApplyAmmos(ReadOwnedWeaponBlock(b), clear); }

void AmmoManager::ApplyAmmos(const std::vector<OwnedWeaponRecord>& entries, bool clear) {
  auto tables = SampleFactoryComponent::Tables();
  // With 4 units queued and a running count of 10, entries of 2 and 3 units give 9 when clear is
  // set and 15 when it is not.
  std::int64_t count = clear ? queuedUnits(pipeline_.get(), INT32_MIN) : currentCount;
  std::vector<std::shared_ptr<Ammo>> read;
  for (const OwnedWeaponRecord& e : entries) {
    // Added before both skips below, so the units of a repeated type count as well as those of an
    // unknown row.
    count += e.count;
    std::shared_ptr<Ammo> ammo = tables ? tables->ammoSample.getInstance(e.sid) : nullptr;
    if (!ammo) {
      KestrionDebug::LogError(fmt::format("read ammo Erro Sid={}", e.sid));
      continue;
    }
    const bool twice = std::any_of(read.begin(), read.end(), [&](const auto& r) { return r->type == ammo->type; });
    if (twice) {
      plat::log::error(fmt::format("owned weapons: a second weapon of type {} (row {}) is skipped", ammo->type, e.sid));
      continue;
    }
    ammo->Count = e.count;
    ammo->isEquiped = e.equipped;
    ammo->PosIndex = e.slot;
    read.push_back(std::move(ammo));
  }
  // The maps keep the order of insertion, so sorting has to come before filling them. Sort ids 20,
  // 10, 10 for types 1, 3, 2 give the order 2, 3, 1.
  std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& c) {
    return a->sortId != c->sortId ? a->sortId < c->sortId : a->type < c->type;
  });
  AmmoMap owned;
  AmmoMap loadout;
  for (const auto& ammo : read) {
    owned.insert(ammo->type, ammo);
    // Slot 0 means not in the loadout. Both maps hold the same object, so a change made through
    // one shows in the other.
    if (ammo->PosIndex != 0) loadout.insert(ammo->type, ammo);
  }
  currentCount = saturated(count);
  // While a 3v3 war is current its own rows fill the battle slots; the player's
  // own weapons take them back at the next block or battle outside it.
  if (!(warAmmos && warAmmos())) RealBattleAmmo = std::move(loadout);
  // Comes last because it broadcasts: the count and the loadout then already match the new
  // weapons.
  SetAmmos(std::move(owned));
}

void AmmoManager::bytesReadAmmoTechs(Corvane::Net::ByteBuffer& b) { ApplyTechs(ReadWeaponTechBlock(b)); }

void AmmoManager::ApplyTechs(const std::vector<std::int16_t>& sids) {
  auto tables = SampleFactoryComponent::Tables();
  TechMap techs;
  for (const std::int16_t sid : sids) {
    // The cast also turns away tech rows that are not weapon techs; they take the same error path
    // as an unknown id.
    auto tech = tables ? std::dynamic_pointer_cast<AmmoTech>(tables->techSample.getInstance(sid)) : nullptr;
    if (!tech) {
      KestrionDebug::LogError(fmt::format("read AmmoTech Erro Sid={}", sid));
      continue;
    }
    if (!techs.insert(tech->type, tech)) {
      plat::log::error(fmt::format("weapon techs: a second tech of type {} (row {}) is skipped", tech->type, sid));
    }
  }
  // Runs for an empty list too, which clears the techs and still tells the listeners.
  SetTechs(std::move(techs));
}

void AmmoManager::bytesReadPipelines(Corvane::Net::ByteBuffer& b) {
  // Read into a queue of its own first: if the read throws, ReplacePipeline is not reached and the
  // old queue keeps running.
  auto queue = std::make_shared<AmmoFactoryPipeline>();
  queue->bytesRead(b);
  ReplacePipeline(std::move(queue));
}

// ---- battle ----

std::shared_ptr<Ammo> AmmoManager::GetAmmoByType(std::int8_t type) {
  if (AmmoMap* war = warAmmos ? warAmmos() : nullptr) {
    const std::shared_ptr<Ammo>* row = war->find(type);
    // The war's map is the sole source while it is current: a type missing there gives none, even
    // if the player owns it.
    return row ? *row : nullptr;
  }
  const std::shared_ptr<Ammo>* owned = ammos.find(type);
  return owned && *owned ? std::make_shared<Ammo>(**owned) : nullptr;
}

void AmmoManager::UseAmmo(std::int8_t type) {
  const std::shared_ptr<Ammo>* owned = RealAmmos().find(type);
  if (!owned || !*owned) {
    plat::log::error(fmt::format("use of tactical weapon type {}, which the player does not own: not sent", type));
    return;
  }
  // A stock of 0 still sends the request; only a negative one is held back.
  if ((*owned)->Count < 0) return;
  SendUseAmmo((*owned)->type);
}

AmmoManager::AmmoMap& AmmoManager::RealAmmos() {
  AmmoMap* war = warAmmos ? warAmmos() : nullptr;
  // The result refers to a live map, and which one it is can change with the war, so fetch it anew
  // for each use.
  return war ? *war : ammos;
}

std::int32_t AmmoManager::battleUseTypeNum() {
  constexpr std::int32_t kWarSlots = 3;
  if (warAmmos && warAmmos()) return kWarSlots;
  const TacticsWeaponBuilding* factory = weaponFactory();
  return factory ? factory->slotCount : 0;
}

bool AmmoManager::isLocked(const Ammo& ammo) {
  if (warAmmos && warAmmos()) return false;
  const TacticsWeaponBuilding* factory = weaponFactory();
  // A factory of level 3 locks a weapon that needs level 4; at level 4 it is open.
  return factory && factory->level < ammo.needLevel;
}

void AmmoManager::ReverseAmmoState(std::int8_t type) {
  const std::shared_ptr<Ammo>* row = RealAmmos().find(type);
  if (!row || !*row) return;
  (*row)->isEquiped = !(*row)->isEquiped;
  // Tests the state after the flip, so a true value means the weapon has just joined the loadout.
  // This changes local state and sends no request.
  if ((*row)->isEquiped) {
    RealBattleAmmo.insert_or_assign(type, *row);
  } else {
    RealBattleAmmo.erase(type);
  }
}

void AmmoManager::ResetForTests() {
  // Unlike UnInitialize, this also empties the war hook, so a test starts outside a war.
  warAmmos = nullptr;
  ammos.clear();
  battleUseAmmo.reset();
  RealBattleAmmo.clear();
  Techs.clear();
  currentCount = 0;
  if (pipeline_) pipeline_->Stop();
  pipeline_.reset();
  pendingBuys_.clear();
}

void InstallAmmoManager() {
  GeneralManager::SetFactory("AmmoManager", [] { return std::make_unique<AmmoManager>(); });
  fleetServices().tacticalWeaponAimed = [] { return AmmoManager::battleUseAmmo != nullptr; };
  SnapshotSections& sections = snapshotSections();
  // The snapshot's count builds on the queue block read first.
  sections.ammoPipelines = [](Corvane::Net::ByteBuffer& b) {
    // The queue read adds to the count and the weapon block then adds to that, so 4 queued and 5
    // owned give 9. Run after the weapon block, this line would wipe out the 5.
    AmmoManager::currentCount = 0;
    AmmoManager::bytesReadPipelines(b);
  };
  sections.ammos = [](Corvane::Net::ByteBuffer& b) { AmmoManager::bytesReadAmmos(b, false); };
  sections.ammoTechs = [](Corvane::Net::ByteBuffer& b) { AmmoManager::bytesReadAmmoTechs(b); };
}

CORVANE_HOOK_SLOT("AmmoManager", warAmmos, AmmoManager::warAmmos);
CORVANE_HOOK_SLOT("AmmoManager", useConfirmed, AmmoManager::useConfirmed);
