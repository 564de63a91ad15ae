/*
 * Keeps the player's values and tells the screens about changes: a setter stores its value, then
 * broadcasts an event. Level, rank and storage caps are not stored but looked up in the sample
 * tables and building rows at each call, giving 0 where a row is missing. The caps, the resource
 * check and the head icon read the shared Player::player and fall back to zero or a default
 * without it. The protection time runs on a timer event that the player holds. The time texts all
 * start from getData, which splits seconds into days, hours, minutes and seconds.
 */
#include "player/Player.h"

#include <fmt/format.h>

#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/ui/Localization.h"
#include "player/PlayerFeatures.h"
#include "player/PlayerServices.h"
#include "player/PlayerView.h"
#include "player/RemainTimeTexts.h"

std::shared_ptr<Player> Player::player;

namespace {

// T follows from the member pointer. A missing type, an empty entry or a building of another class
// counts as 0, so the callers can add caps without checks.
template <class T>
std::int32_t capOf(const Player::BuildingMap& map, std::int8_t type, std::int32_t T::*field) {
  auto it = map.find(type);
  if (it == map.end() || !it->second) return 0;
  const auto* row = dynamic_cast<const T*>(it->second.get());
  return row ? row->*field : 0;
}

}  // namespace

Player::~Player() = default;

// The value is stored before the broadcast, so a listener that reads it back gets the new one.
// Setting an equal value broadcasts again.
void Player::Coin(std::int32_t v) {
  coin_ = v;
  Messenger::Broadcast(EGameEvent::E_coinChange, v);
}
void Player::Metal(std::int32_t v) {
  metal_ = v;
  Messenger::Broadcast(EGameEvent::E_Player_Metal_Change, v);
}
void Player::Crystal(std::int32_t v) {
  crystal_ = v;
  Messenger::Broadcast(EGameEvent::E_Player_Crystal_Change, v);
}
void Player::MatchCrystal(std::int32_t v) {
  matchCrystal_ = v;
  Messenger::Broadcast(EGameEvent::E_Player_MatchCrystal_Change, v);
}
void Player::Contribute(std::int32_t v) {
  contribute = v;
  Messenger::Broadcast(EGameEvent::E_Player_Contribute_Change, v);
}
void Player::BlueprintDisplaceCoin(std::int32_t v) {
  blueprintDisplaceCoin_ = v;
  Messenger::Broadcast(EGameEvent::E_Player_Blue_ResetCoin_Change, v);
}
void Player::BlueprintSkillDisplaceCoin(std::int32_t v) {
  blueprintSkillDisplaceCoin_ = v;
  Messenger::Broadcast(EGameEvent::E_Player_BlueSkill_ResetCoin_Change, v);
}
void Player::BlueprintAttrDisplaceCoin(std::int32_t v) {
  blueprintAttrDisplaceCoin_ = v;
  Messenger::Broadcast(EGameEvent::E_Player_BlueAttr_ResetCoin_Change, v);
}
void Player::Exp(std::int32_t v) {
  exp = v;
  Messenger::Broadcast(EGameEvent::E_expChange, v);
}
void Player::HonorSid(std::int16_t v) {
  honorSid_ = v;
  Messenger::Broadcast(EGameEvent::E_honorLevelChange, v);
}
void Player::MilitaryIntegral(std::int32_t v) {
  militaryIntegral = v;
  // This event carries no value; listeners have to read the points themselves.
  Messenger::Broadcast(EGameEvent::E_MilitaryIntegralChange);
}
void Player::giftDay(std::int32_t v) {
  // Unlike the setters above, an equal value stops here and wakes no listener.
  if (giftDay_ == v) return;
  giftDay_ = v;
  Messenger::Broadcast(EGameEvent::E_OnGiftDayChange, v);
}
void Player::UseFlagShipType(std::int8_t v) {
  if (useFlagShipType_ == v) return;
  useFlagShipType_ = v;
  Messenger::Broadcast(EGameEvent::E_useFlagShipChange, v);
}

void Player::LevelSid(std::int16_t v) {
  // The sid is kept even when no table or row is found, since Level() looks the row up anew each
  // time.
  levelSid_ = v;
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  auto row = t ? t->playerLevelSample.get(v) : nullptr;
  if (!row || !player) return;
  auto& services = playerServices();
  const std::int32_t stored = services.storedLevel ? services.storedLevel() : 0;
  // A stored level of 12 against a row level of 10 is brought down to 10 and announced. For an
  // equal or higher row level nothing is stored or broadcast here.
  if (row->level < stored) {
    if (services.storeLevel) services.storeLevel(row->level);
    Messenger::Broadcast(EGameEvent::E_levelChange, row->level);
  }
}

void Player::UserId(const std::string& v) {
  userId_ = v;
  if (auto& alias = playerServices().setPushAlias) alias(v);
}

void Player::ZoneIndex(std::int32_t v) {
  zoneIndex_ = v;
  zoneName = GetZoneName(v);
}

// Each call replaces the running timer: the old one is stopped first, and zero or less leaves
// none.
void Player::RemainSafeTime(std::int32_t seconds) {
  if (safeTimeEvent_) {
    StopTimer(safeTimeEvent_);
    safeTimeEvent_.reset();
  }
  remainSafeTime_ = seconds;
  if (seconds <= 0) return;
  auto event = std::make_shared<SafeTimeEvent>();
  // The action holds the record weakly: a dropped record is not touched.
  std::weak_ptr<SafeTimeEvent> weakEvent = event;
  // This is empty when no shared_ptr owns the player; the end of the time is then still broadcast,
  // but no member is cleared.
  std::weak_ptr<Player> weakSelf = weak_from_this();
  event->timeOverAction = [weakSelf, weakEvent] {
    auto self = weakSelf.lock();
    // The comparison keeps the end of an earlier event from dropping a newer one that has taken
    // its place.
    if (self && self->safeTimeEvent_ && self->safeTimeEvent_ == weakEvent.lock()) self->safeTimeEvent_.reset();
    Messenger::Broadcast(EGameEvent::E_Safe_Time_State_Change, false);
  };
  safeTimeEvent_ = event;
  event->InitEvent(seconds, seconds);
}

std::int32_t Player::Level() const {
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  auto row = t ? t->playerLevelSample.get(levelSid_) : nullptr;
  return row ? row->level : 0;
}

std::int32_t Player::ExpMax() const {
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  if (!t) return 0;
  // The goal is the experience of the next row: sid 7 asks for row 8. At the last row there is no
  // next one, so its own needExp is used.
  if (auto next = t->playerLevelSample.get(static_cast<std::int16_t>(levelSid_ + 1))) return next->needExp;
  auto row = t->playerLevelSample.get(levelSid_);
  return row ? row->needExp : 0;
}

std::int32_t Player::HonorLevel() const {
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  auto row = t ? t->miltaryRank.get(honorSid_) : nullptr;
  return row ? row->level : 0;
}

std::int32_t Player::getMetalCap() const {
  // The buildings come from the shared player, not from this object.
  if (!player || !player->buildings_) return 0;
  const auto& map = *player->buildings_;
  return capOf(map, BLD_METAL_STORE, &StoreBuilding::metalCap) + capOf(map, BLD_COMMAND_CENTER, &CenterBuilding::metalCap);
}

std::int32_t Player::getCrystalCap() const {
  if (!player || !player->buildings_) return 0;
  const auto& map = *player->buildings_;
  // Summed in single precision, as the server's client always did.
  const float sum = static_cast<float>(capOf(map, BLD_CRYSTAL_STORE, &StoreBuilding::crystalCap)) +
                    static_cast<float>(capOf(map, BLD_COMMAND_CENTER, &CenterBuilding::crystalCap));
  // A float holds every whole number only up to 16777216, so caps of 16777216 and 1 give 16777216
  // here, where an integer sum would give 16777217.
  return static_cast<std::int32_t>(sum);
}

std::int32_t Player::getEnergyCap() const {
  if (!player || !player->buildings_) return 0;
  return capOf(*player->buildings_, BLD_COMMAND_CENTER, &CenterBuilding::energyCap);
}

std::int32_t Player::getMaxShipCap() const {
  if (!player || !player->buildings_) return 0;
  // The base of 10 holds without a hangar, and a storePop of 25 gives 35. Without any building map
  // the answer above is 0.
  return 10 + capOf(*player->buildings_, BLD_HANGAR, &HangarBuilding::storePop);
}

bool Player::IsResFull(PlayerResType type) const {
  if (type == PlayerResType::Metal) return Metal() == getMetalCap();
  if (type == PlayerResType::Crystal) return Crystal() == getCrystalCap();
  return false;
}

// A true answer means that the amount is covered; nothing is deducted. A missing player counts as
// owning nothing.
bool Player::CheckPlayerRes(PlayerResType type, std::int32_t amount) {
  const Player* p = player.get();
  const std::int32_t crystal = p ? p->Crystal() : 0, metal = p ? p->Metal() : 0, coin = p ? p->Coin() : 0;
  switch (type) {
    case PlayerResType::Crystal:
      if (crystal >= amount) return true;
      // Only the shortfall is offered: needing 500 with 320 in hand passes 180. Crystal goes in
      // the first argument, metal in the second.
      if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(amount - crystal, 0);
      return false;
    case PlayerResType::Metal:
      if (metal >= amount) return true;
      if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(0, amount - metal);
      return false;
    case PlayerResType::Coin:
      if (coin >= amount) return true;
      if (PlayerView* view = playerView().For("NotEnoughCoinDialog")) view->NotEnoughCoinDialog("not_enough_ucoin");
      return false;
    default:
      return true;
  }
}

void Player::ProofreadIfOverCap() const {
  // The comparison is strict, so stores filled exactly to the cap send no request.
  if (Crystal() > getCrystalCap() || Metal() > getMetalCap()) {
    if (PlayerFeatures* f = playerFeatures().For("ProofreadingResources")) f->ProofreadingResources();
  }
}

std::string Player::GetZoneName(std::int32_t index) {
  if (index < 1) return plat::ui::Localization::Get("ConquerZone");
  return plat::ui::Localization::Get("NewPlayerZone") + std::to_string(index);
}

std::string Player::getHornorIcon(std::int32_t level) {
  // Level 0 shares the icon of level 1. Below 10 a zero is put in front, so 7 gives Icon_Medal_07
  // and 12 gives Icon_Medal_12.
  if (level == 0) return "Icon_Medal_01";
  if (level < 10) return "Icon_Medal_0" + std::to_string(level);
  return "Icon_Medal_" + std::to_string(level);
}

std::string Player::GetMyHead() {
  return ResourceDefine::GetHeadWithIndex(player ? player->iconIndex : 0);
}

// For example, 93784 is 1 day with 7384 left, then 2 hours with 184 left, giving {1, 2, 3, 4}.
std::array<std::int32_t, 4> Player::getData(std::int32_t seconds) {
  const std::int32_t days = seconds / 86400;
  std::int32_t rest = seconds % 86400;
  const std::int32_t hours = rest / 3600;
  rest %= 3600;
  return {days, hours, rest / 60, rest % 60};
}

std::string Player::getTime(std::int32_t seconds) {
  const auto d = getData(seconds);
  // From the first part of at least 1 (days, hours, minutes) to the seconds, joined by
  // ":"; appended directly: share countdowns set one a row every second.
  std::size_t first = 0;
  while (first < 3 && d[first] < 1) ++first;
  std::string text;  // most clock texts fit the string's own buffer: no reserve
  for (std::size_t i = first; i < d.size(); ++i) {
    if (i > first) text.push_back(':');
    plat::text::appendPadded(text, d[i], 1);
  }
  return text;
}

std::string Player::getRemainTime(std::int32_t seconds) { return RemainTimeTexts().Text(seconds); }

const std::string& RemainTimeTexts::unit(std::size_t which) {
  static const std::array<std::string, 4> keys = {"day", "hours", "minute", "second"};
  // Each unit text is fetched once per object. getRemainTime makes a new object per call, while a
  // caller that keeps one saves the repeated lookups.
  if (!units_[which]) units_[which] = plat::ui::Localization::Get(keys[which]);
  return *units_[which];
}

std::string RemainTimeTexts::Text(std::int32_t seconds) {
  const auto d = Player::getData(seconds);
  // The two largest units from the first of at least 1 (the seconds alone below a
  // minute), appended one by one: countdown rows are set by the thousand.
  std::size_t first = 0;
  while (first < 3 && d[first] < 1) ++first;
  std::string text;  // most fit the string's own buffer: no reserve
  // Parts after the second are dropped and a zero second part stays: 3605 is {0, 1, 0, 5} and
  // shows 1 hour and 0 minutes.
  for (std::size_t i = first; i < d.size() && i < first + 2; ++i) {
    plat::text::appendPadded(text, d[i], 1);
    text += unit(i);
  }
  return text;
}

std::string Player::getShopTime(std::int32_t seconds) {
  const auto d = getData(seconds);
  // From 259200 seconds on, only the days are shown; 259199 still gives 2 days and 23 hours.
  if (d[0] >= 3) return fmt::format("{}{}", d[0], plat::ui::Localization::Get("day"));
  return getRemainTime(seconds);
}

std::int32_t Player::getTimeCost(float seconds) { return GameContents::getTimeCost(seconds); }
std::int32_t Player::GetShipTimeCost(float seconds) { return GameContents::GetShipTimeCost(seconds); }

std::string Player::ToString() const {
  // The level printed is the sid of the level row, and money is the coin count.
  return fmt::format("userId={},roleName={},level={},exp={},money={}", userId_, roleName, levelSid_, exp, coin_);
}
