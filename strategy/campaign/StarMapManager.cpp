/*
 * Turns the campaign's server messages into changes to the held player, the star lists and the
 * broadcasts that screens listen to. RegistNetHandler binds five protocol ids to member handlers;
 * the two star pushes share one helper and differ only in the list they write. Both requests go
 * out under one id with a different sub-id, and nothing changes until a handler receives the
 * reply. InstallStarMapManager connects the manager to other layers through hooks, which look up
 * the player or the manager at call time and cope with either being absent.
 */
#include "strategy/campaign/StarMapManager.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "battle/session/BattleSessionHooks.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/defend/ProtoBody.h"
#include "platform/log/Log.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "proto/SlgClient.pb.h"
#include "proto/refreshPlayerAttributes.pb.h"
#include "strategy/campaign/SelectStarMap_View.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/anchored/DynSelectStarMap.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;

namespace {

// Adds in 64 bits and clamps, because overflowing a signed 32-bit sum is undefined: 2147483647 + 5
// stays 2147483647 instead of turning into a negative balance.
std::int32_t saturatedSum(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Copies of the prop rows with the awarded counts, by sortid (ties keep message order).
// An award naming no prop row is skipped and logged.
template <class Awards>
std::vector<std::shared_ptr<Props>> collectedProps(const Awards& awards) {
  std::vector<std::shared_ptr<Props>> props;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  for (const auto& award : awards) {
    const std::int32_t sid = award.sid();
    std::shared_ptr<Props> prop;
    // The range is checked before narrowing: 65537 cast to 16 bits would become 1 and fetch an
    // unrelated row. Without loaded tables prop stays null, so the award is skipped below as well.
    if (tables && sid >= std::numeric_limits<std::int16_t>::min() && sid <= std::numeric_limits<std::int16_t>::max()) {
      prop = tables->propsSample.getInstance(static_cast<std::int16_t>(sid));
    }
    if (!prop) {
      plat::log::warning(fmt::format("collected output: no prop row {}, skipped", sid));
      continue;
    }
    prop->number(award.count());
    props.push_back(std::move(prop));
  }
  std::stable_sort(props.begin(), props.end(), [](const auto& a, const auto& b) { return a->sortid < b->sortid; });
  return props;
}

// Null while no player is held, so callers test the result before they touch a list or a balance.
Player* heldPlayer() { return Player::player.get(); }

}  // namespace

void StarMapManager::RegistNetHandler() {
  const std::pair<std::int16_t, void (StarMapManager::*)(ByteBuffer&)> entries[] = {
      {FEILD_START_REFRESH, &StarMapManager::OnStarRefresh},
      {GET_STARMAP2_REFRESH, &StarMapManager::OnEliteStarRefresh},
      {GET_STARMAP_AWARD_RSP, &StarMapManager::OnCollected},
      {GET_STARMAP_OUTPUT_RSP, &StarMapManager::OnOutputRates},
      {GET_STARMAP_REFRESH, &StarMapManager::OnEliteRefresh}};
  for (const auto& entry : entries) {
    // The member pointer is copied into the lambda because entries is a local array that is gone
    // once this returns. this is captured raw, so the manager has to outlive its registrations.
    GeneralManager::RegistProtocal(entry.first,
                                   [this, handler = entry.second](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  }
}

StarMapManager* StarMapManager::Find() {
  return dynamic_cast<StarMapManager*>(GeneralManager::FindManager("StarMapManager"));
}

void StarMapManager::SendGetStarmapAward() { SendGameRequest(GET_STARMAP_INFO, SUB_COLLECT, false); }

void StarMapManager::SendColonialOutPut() { SendGameRequest(GET_STARMAP_INFO, SUB_OUTPUT_RATES, false); }

namespace {

// 1025 and 1343: a fresh copy of the star's row with the owned record read into it,
// stored in the campaign's list.
void refreshStar(ByteBuffer& buffer, Player::StarMap Player::*list) {
  // The id leads the message and the rest is parsed by the row itself, so the row has to be found
  // before anything more can be read.
  const std::int16_t sid = buffer.readShort();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<FieldStar> star = tables ? tables->fieldStarSample.getInstance(sid) : nullptr;
  if (!star) {
    plat::log::warning(fmt::format("star refresh: no star row {}, nothing changed", sid));
    return;
  }
  star->bytesRead(buffer);
  // The member pointer picks the list on whichever player is held now. The broadcast carries no
  // star and goes out even without a player; StarMap_Model answers it by redrawing the star it
  // already holds.
  if (Player* player = heldPlayer()) player->refreshFieldStars(player->*list, star);
  Messenger::Broadcast(EGameEvent::E_FEILD_START_REFRESH);
}

}  // namespace

void StarMapManager::OnStarRefresh(ByteBuffer& buffer) { refreshStar(buffer, &Player::fieldStars); }

void StarMapManager::OnEliteStarRefresh(ByteBuffer& buffer) { refreshStar(buffer, &Player::fieldStars2); }

void StarMapManager::OnCollected(ByteBuffer& buffer) {
  const auto reply = fleet_wire::ReadSized<Proto::CLIENT_LOGIC_COLLECT_PVE_AWARD>(buffer, "collected output");
  // A refused collection leaves the balances and the last colonialOutPut as they were.
  if (!reply.result().is_success()) return;
  Player* player = heldPlayer();
  if (!player) return;
  player->Crystal(saturatedSum(player->Crystal(), reply.crystal()));
  player->Metal(saturatedSum(player->Metal(), reply.metal()));
  // 64 bits: the absolute value of INT_MIN does not fit 32.
  const std::int64_t sent = reply.last_collection_time();
  // Either sign counts as a duration: -3600 gives 3600, and 50000 is cut to 43200. The cap also
  // makes the later cast to 32 bits lossless.
  const std::int64_t seconds = std::min<std::int64_t>(sent < 0 ? -sent : sent, kMaxCollectedSeconds);
  colonialOutPut = ColonialOutPut::InitColonizlOutPut(reply.crystal(), reply.metal(), collectedProps(reply.award()),
                                                      static_cast<std::int32_t>(seconds));
  // During the guide the balances and colonialOutPut are already updated; only the collection page
  // and the cap check are left out.
  if (MissionManager::IsNewPlayerGuide()) return;
  if (colonialOutPut->HasAward()) {
    if (hooks.openCollectionPage) {
      hooks.openCollectionPage();
    } else {
      PopupOpeners::ItemCollection_Page({std::int32_t{2}});
    }
  }
  // Compares the balances just written. One resource above its cap is enough to send the request;
  // sitting exactly at the cap is not.
  if (player->Crystal() > player->getCrystalCap() || player->Metal() > player->getMetalCap()) {
    CommonRequests(GameRequestSender()).ProofreadingResources();
  }
}

void StarMapManager::OnOutputRates(ByteBuffer& buffer) {
  const auto reply = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_COUNT_PVE_AWARD>(buffer, "output rates");
  if (!reply.result().is_success()) {
    if (hooks.warning) {
      hooks.warning(reply.result().err_info(), false);
    } else {
      Corvane::UI::UITopManager::popWarning(reply.result().err_info());
    }
    return;
  }
  std::map<std::int32_t, std::int32_t> props;
  // emplace keeps the first count when an id repeats: 5 with 10 followed by 5 with 7 leaves 10.
  // The map also puts the awards in ascending id order.
  for (const auto& award : reply.award()) props.emplace(award.sid(), award.count());
  Messenger::Broadcast(EGameEvent::GET_STARMAP_OUTPUT_RSP, std::int32_t{reply.crystal()}, std::int32_t{reply.metal()},
                       props);
}

void StarMapManager::OnEliteRefresh(ByteBuffer& buffer) {
  const auto reply = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_FRESH_FIELDSTARMANAGER>(buffer, "elite refresh");
  Player* player = heldPlayer();
  if (!player) return;
  for (const auto& entry : reply.field_star_objs()) {
    const std::int32_t sid = entry.sid();
    // Ids that do not fit 16 bits, and below those absent from fieldStars2, are passed over one by
    // one, so a single unknown star does not stop the others from updating.
    if (sid < std::numeric_limits<std::int16_t>::min() || sid > std::numeric_limits<std::int16_t>::max()) continue;
    const auto it = player->fieldStars2.find(static_cast<std::int16_t>(sid));
    if (it == player->fieldStars2.end() || !it->second) continue;
    // Holding a copy of the pointer, not a reference into the map, keeps the star alive while
    // refreshFieldStars works on the same list.
    const std::shared_ptr<FieldStar> star = it->second;
    star->reoccupy = entry.reoccupy();
    // Clamped before narrowing: 200 becomes 127, where a plain cast would give -56.
    star->score = static_cast<std::int8_t>(std::clamp(entry.star(), -128, 127));
    star->metalReward = entry.last_metal();
    star->crystalReward = entry.last_crystal();
    player->refreshFieldStars(player->fieldStars2, star);
  }
}

bool InstallStarMapManager() {
  FieldStar::campaign.hasStarLists = [] { return Player::player != nullptr; };
  FieldStar::campaign.shownListHolds = [](std::int16_t sid) {
    const Player* player = heldPlayer();
    const StarMapManager* manager = StarMapManager::Find();
    if (!player || !manager) return false;
    // Each campaign has its own list, so the same id can be held in one and not in the other. With
    // no campaign chosen, no star counts as held.
    switch (manager->CurPveType) {
      case PveType::LaiEn:
        return player->fieldStars.contains(sid);
      case PveType::SaiNa:
        return player->fieldStars2.contains(sid);
      default:
        return false;
    }
  };
  DynSelectStarMap_Model::Hooks selection;
  selection.newestStar = [] { return Player::player ? Player::player->unlock_newStar : std::int16_t{0}; };
  selection.starUnlocked = [](std::int16_t sid) { return Player::player && Player::player->fieldStars.contains(sid); };
  selection.setCurPveType = [](std::int32_t pveType) {
    StarMapManager* manager = StarMapManager::Find();
    if (!manager) return;
    // Checked while still an integer, so CurPveType is not given a value outside None to SaiNa; a
    // rejected number leaves the current campaign in place.
    if (pveType < static_cast<std::int32_t>(PveType::None) || pveType > static_cast<std::int32_t>(PveType::SaiNa)) {
      plat::log::warning(fmt::format("campaign: no campaign kind {}, kept", pveType));
      return;
    }
    manager->CurPveType = static_cast<PveType>(pveType);
  };
  DynSelectStarMap_Model::SetHooks(std::move(selection));
  battleSessionHooks().currentStarSid = [] { return StarBehaviour::currentSid; };
  battleSessionHooks().curPveType = [] {
    const StarMapManager* manager = StarMapManager::Find();
    return static_cast<std::int32_t>(manager ? manager->CurPveType : PveType::None);
  };
  SelectStarMap_View::hideStarMapStars = [] {
    if (StarMapBehaviour* map = StarMapBehaviour::instance.get()) map->HideStar();
  };
  return GeneralManager::SetFactory("StarMapManager", [] { return std::make_unique<StarMapManager>(); });
}

CORVANE_HOOK_TABLE(StarMapManager::Hooks, "StarMapManager::hooks", StarMapManager::hooks, openCollectionPage, warning);
