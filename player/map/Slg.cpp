/*
 * Holds the single model of the current war and answers lookups into its tables, giving null for
 * what is absent. Several setters do more than store a value: they broadcast it, refresh the
 * status bar or start a countdown on the event listener, whose seconds come back through the same
 * setters. CleanAll empties the model between wars and takes the marches off their ticks before it
 * drops them.
 */
#include "player/map/Slg.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/FowManager.h"
#include "player/map/MapReplies.h"
#include "player/map/MapView.h"
#include "player/map/NetEventListner.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "ui/services/ResourcesLoader.h"

namespace {
std::unique_ptr<Slg>& held() {
  // Built on first use. ResetForTests replaces the object, so a reference taken from instance()
  // before a reset must not be used after it.
  static std::unique_ptr<Slg> model = std::make_unique<Slg>();
  return model;
}

template <class Map>
auto findIn(const Map& map, std::int32_t key) -> std::remove_cvref_t<decltype(*map.find(key))> {
  const auto* found = map.find(key);
  // A missing key and a stored null pointer both come back as null, so callers need a single test.
  return found ? *found : nullptr;
}

}  // namespace

Slg& Slg::instance() { return *held(); }

void Slg::ResetForTests() {
  held() = std::make_unique<Slg>();
  SlgManager::Info_num = 0;
}

// The personal report exists from the start, and CleanAll replaces it with an empty one; the corps
// and ranking reports may be null.
Slg::Slg() : PersonalPeport(std::make_shared<Proto::LOGIC_CLIENT_GET_SLG_REPORT>()) {}

void Slg::Atk_time(std::int32_t value) {
  // Stored before the broadcast, so a handler that reads the model sees the new value.
  atk_time_ = value;
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_ATK_TIME, value);
}

void Slg::LeftTime(std::int32_t value) {
  // The text is made from the argument because LeftTime() still returns the old value here.
  if (MapView* view = mapView().For("RemainTimeText")) view->RemainTimeText(Player::getRemainTime(value));
  leftTime_ = value;
}

namespace {

// The map's event listener counts the cooldown down, while it exists.
void startCountdown(Slg::Countdown kind) {
  Corvane::Net::NetEventListner* listener = Corvane::Net::NetEventListner::Instance();
  // Without a listener the cooldown value is still stored and broadcast, but nothing counts it
  // down.
  if (!listener) return;
  switch (kind) {
    case Slg::Countdown::Radar:
      listener->StartRadarTimerCount();
      break;
    case Slg::Countdown::SpaceTeleport:
      listener->StartTPTimerCount();
      break;
    case Slg::Countdown::ChangeGrid:
      listener->StartChangeGridTimerCount();
      break;
  }
}

}  // namespace

void Slg::cooldown(std::int32_t& field, std::int32_t value, Countdown kind) {
  const std::int32_t previous = field;
  // The value is stored before the countdown starts, because countDown first reads the count and
  // would end at once on an old value below 1.
  field = value;
  // Going from 0 to 30 starts a countdown; the step from 30 to 29 does not, nor does a new value
  // of 60 while 29 remain, which the running countdown simply carries on from.
  if (value > 0 && previous < 1) startCountdown(kind);
  Messenger::Broadcast(EGameEvent::E_UISELECT_VALUE_CHANGE, static_cast<std::int32_t>(kind), value);
}

void Slg::UseRadarCD(std::int32_t value) { cooldown(useRadarCD_, value, Countdown::Radar); }

void Slg::SpaceTpCD(std::int32_t value) { cooldown(spaceTpCD_, value, Countdown::SpaceTeleport); }

void Slg::ChangeGridCD(std::int32_t value) { cooldown(changeGridCD_, value, Countdown::ChangeGrid); }

void Slg::EnergyCount(std::int32_t value) {
  energyCount_ = value;
  Messenger::Broadcast(EGameEvent::E_SOLO_ENERGY_CHANGE, value);
}

std::shared_ptr<SlgGridInfo> Slg::GetGridInfo(std::int32_t key) const { return findIn(SlgAllGrid, key); }

std::shared_ptr<SlgGridInfo> Slg::GetGridInfo(std::int32_t x, std::int32_t y) const {
  // The key is formed without a board check, so the caller must pass coordinates that lie on the
  // board.
  return GetGridInfo(GridPostion::KeyOf(x, y));
}

std::shared_ptr<Proto::SlgGrid> Slg::GetGridData(std::int32_t key) const {
  // The returned pointer shares ownership of the record, so it stays usable after the cell leaves
  // the store, unlike the one from GridRecord.
  std::shared_ptr<SlgGridInfo> info = GetGridInfo(key);
  return info ? info->data : nullptr;
}

const Proto::SlgGrid* Slg::GridRecord(std::int32_t key) const {
  const std::shared_ptr<SlgGridInfo>* cell = SlgAllGrid.find(key);
  return cell && *cell ? (*cell)->data.get() : nullptr;
}

std::shared_ptr<Proto::SlgGrid> Slg::GetGridData(std::int32_t x, std::int32_t y) const {
  return GetGridData(GridPostion::KeyOf(x, y));
}

std::shared_ptr<FleetMarch> Slg::GetAtkFleetMarch(std::int32_t uid) const { return findIn(slgAtkMarth, uid); }

std::shared_ptr<AtkFleet> Slg::GetAtkFleet(std::int32_t uid) const {
  std::shared_ptr<FleetMarch> march = GetAtkFleetMarch(uid);
  return march ? march->slgATK : nullptr;
}

std::shared_ptr<FleetMarch> Slg::GetColFleetMarch(std::int32_t uid) const { return findIn(slgColonMarth, uid); }

std::shared_ptr<FleetMarch> Slg::GetColBreak(std::int32_t uid) const { return findIn(slgColonBreak, uid); }

std::shared_ptr<FleetColon> Slg::GetFleetColon(std::int32_t uid) const {
  std::shared_ptr<FleetMarch> march = GetColFleetMarch(uid);
  return march ? march->slgColonize : nullptr;
}

std::vector<std::shared_ptr<ColonizeStation>> Slg::GetColonizeStationListInSlg() const {
  std::vector<std::shared_ptr<ColonizeStation>> stations;
  for (const auto& march : slgColonMarth.values()) {
    if (march && march->slgColonize && march->slgColonize->colonieStation) {
      stations.push_back(march->slgColonize->colonieStation);
    }
  }
  return stations;
}

std::vector<std::shared_ptr<ColonizeStation>> Slg::GetColonizeStationListNotIn3V3() const {
  std::vector<std::shared_ptr<ColonizeStation>> stations = GetColonizeStationListInSlg();
  // The first station's slgType speaks for the whole list: a 1 there gives an empty result,
  // whatever the others hold.
  if (!stations.empty() && stations.front()->slgType == 1) return {};
  return stations;
}

std::vector<std::shared_ptr<ColonizeStation>> Slg::StationsInPlay() const {
  if (InSlg()) return GetColonizeStationListInSlg();
  if (!Player::player) return {};
  return Player::player->ColonizeStationList();
}

const Proto::PlayerEndInfo* Slg::GetMyEndInfo() const {
  // The conditional yields a temporary string, and binding it to a const reference keeps it alive
  // until the function returns.
  const std::string& self = Player::player ? Player::player->UserId() : std::string();
  for (const Proto::PlayerEndInfo& info : PersonEndInfos) {
    // The first match wins. The pointer leads into PersonEndInfos and is valid only until that
    // vector changes.
    if (info.player_id() == self) return &info;
  }
  return nullptr;
}

Proto::PlayerEndInfo* Slg::GetMyEndInfo() {
  // as_const selects the const overload; without it this method would call itself forever. Casting
  // const away is allowed because the model is not const here.
  return const_cast<Proto::PlayerEndInfo*>(std::as_const(*this).GetMyEndInfo());
}

void Slg::CheckATK() const {
  SlgManager* manager = SlgManager::Find();
  if (!manager) return;
  std::vector<std::int32_t> empty;
  for (const auto& march : slgAtkMarth.values()) {
    if (march && march->slgATK && march->slgATK->isEmpty()) empty.push_back(march->uid());
  }
  // Collected first: the removal request may change the table.
  for (const std::int32_t uid : empty) manager->RemoveFleet(uid, FleetMarch::kAttack);
}

// Leaves the entries in the table; emptying it is up to the caller.
void Slg::StopTicks(const MarchMap& table) {
  for (const auto& march : table.values()) {
    if (march) march->RemoveTimeHandlers();
  }
}

void Slg::StopTicks(const OtherFleetList& marches) {
  for (const auto& march : marches) {
    if (march) march->RemoveTimeHandlers();
  }
}

// Fields not named here keep their values, CurSlgType and WarID among them, so a caller that needs
// those changed must do it separately.
void Slg::CleanAll() {
  FowManager::Instance().ShutdowFow();
  MaxY = 0;
  MaxX(0);
  MaxColonFleet = 0;
  MaxAttackFleet = 0;
  // The same pair a new model starts with.
  basePosition = GridPostion(-1, -1);
  LeftTime(0);
  AllCorpsInWar.clear();
  // Ticks go first in each of these three pairs: a march may have other owners and outlive the
  // table, and once the table is cleared its marches can no longer be reached from here to stop
  // them.
  StopTicks(slgColonMarth);
  slgColonMarth.clear();
  StopTicks(slgAtkMarth);
  slgAtkMarth.clear();
  StopTicks(OtherFleets);
  OtherFleets.clear();
  slgFortress.clear();
  slgStargate.clear();
  // Goes through the setter so that listeners hear of the 0, which cannot start a countdown.
  UseRadarCD(0);
  SlgAllGrid.clear();
  SlgRadar.clear();
  slgMark.clear();
  // A new empty report rather than a reset, so the pointer stays non-null as the constructor left
  // it.
  PersonalPeport = std::make_shared<Proto::LOGIC_CLIENT_GET_SLG_REPORT>();
  Wormhole.clear();
  ResScore = 0;
  KillScore = 0;
  Occupancy = 0.0;
  Commonfortress.clear();
  CorpsReport.reset();
  RankReport.reset();
  Booms.clear();
  Begintime = 0;
  PushBegintime = 0;
  SlgIndex = 0;
  CorpsEndInfos.clear();
  PersonEndInfos.clear();
  CorpCanSee.clear();
  Speed = 0.0;
  SlgManager::Info_num = 0;
  // The view is asked for separately at each step, and a step without one is skipped; the model is
  // already empty by then.
  if (MapView* view = mapView().For("ClearFleetModel")) view->ClearFleetModel();
  if (MapView* view = mapView().For("CleanCellViews")) view->CleanCellViews();
  if (MapView* view = mapView().For("CleanBoard")) view->CleanBoard();
  ResourcesLoader::ClearAllSlgSrc();
}
