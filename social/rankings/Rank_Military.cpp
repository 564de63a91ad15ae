// The military ranks page of the leaderboard screen: the integral, the rank banners and
// the reward strip, whose items are named by their position.
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "core/KestrionDebug.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "social/rankings/Rank_Model.h"
#include "social/rankings/Rank_View.h"
#include "ui/services/widgets/CenterOnClick.h"

namespace {

// Null stands both for tables that are not loaded and for a sid without a row; callers treat the
// two alike.
std::shared_ptr<const MilitaryRank> militaryRow(std::int16_t sid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  return tables ? tables->miltaryRank.get(sid) : nullptr;
}

// Points into the current tables, so callers use it at once and do not store it.
const SampleContext<MilitaryRank>* militaryRows() {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  return tables ? &tables->miltaryRank : nullptr;
}

struct StripSize {
  std::int32_t offset;
  int size;
};

// The sizes around the centred item, farthest first, so that on a strip shorter than
// eight items the nearer positions win where the offsets wrap onto one item.
constexpr std::array<StripSize, 8> kStripSizes{{
    {-4, 30}, {3, 60}, {-3, 60}, {2, 90}, {-2, 90}, {1, 110}, {-1, 110}, {0, 160}}};

void setSquare(plat::ui::Sprite& sprite, int size) {
  sprite.width = size;
  sprite.height = size;
}

}  // namespace

// A Score of 250 in a rank whose minScore is 1000 gives 1250; without a player the result is the
// bare 1000.
std::int32_t Rank_Model::GetRankScoreWithSid(std::int16_t sid) {
  const auto row = militaryRow(sid);
  if (!row) return 0;
  return (Player::player ? Player::player->Score() : 0) + row->minScore;
}

std::int32_t Rank_Model::GetRankLevelWithSid(std::int16_t sid) {
  const auto row = militaryRow(sid);
  return row ? row->level : 0;
}

// Banners are built once, and a call made before the tables are loaded leaves the list empty for a
// later call to fill. The integral and the current mark are renewed on every call.
void Rank_Model::InitMilitary() {
  const std::int16_t sid = Player::player ? Player::player->HonorSid() : 0;
  RankCount.set(localizedText("military_integral") + ":" + std::to_string(GetRankScoreWithSid(sid)));
  if (MilitaryList.size() == 0) {
    if (const auto* rows = militaryRows()) {
      for (std::size_t i = 0; i < rows->Count(); ++i) MilitaryList.add(std::make_shared<HonorBanner>(rows->Item(i)));
    }
  }
  AppointMilitary();
}

// Compares the level with a position counted from 1, so the rows must lie in level order starting
// at level 1. Level 3 marks the third banner; level 0, the result for a missing row, marks none.
void Rank_Model::AppointMilitary() {
  const std::int32_t level = GetRankLevelWithSid(Player::player ? Player::player->HonorSid() : 0);
  std::int32_t position = 1;
  for (const auto& banner : MilitaryList.items()) banner->IsCurrent.set(position++ == level);
}

// Counts from 0, unlike AppointMilitary. A result of 0 means either the first banner or that none
// is marked.
std::int32_t Rank_Model::GetRankBarIndex() const {
  std::int32_t position = 0;
  for (const auto& banner : MilitaryList.items()) {
    if (banner->IsCurrent.get()) return position;
    ++position;
  }
  return 0;
}

void Rank_Model::ClickMilitary() {
  if (RankIndex.get() == TAB_P_MILITARY) return;
  if (Rank_View* v = view.get()) v->RefreshRankTime();
  SetRankIndex(TAB_P_MILITARY);
  for (const auto& banner : MilitaryList.items()) banner->Refresh();
}

// The names written here are what OnIconSelected reads back as positions. Naming runs on every
// call, not just when the list is filled, because an item whose widget does not exist yet is
// skipped.
void Rank_Model::InitIcon() {
  if (RewardList.size() == 0) {
    if (const auto* rows = militaryRows()) {
      for (const MilitaryRank& row : *rows) RewardList.add(std::make_shared<RewardListItem>(row));
    }
  }
  std::int32_t position = 0;
  for (const auto& item : RewardList.items()) {
    if (plat::GameObject* widget = item->itemObject.get()) widget->setName(std::to_string(position));
    ++position;
  }
}

// Levels count from 1 and strip positions from 0. Without a player, or at level 0, CurIndex
// becomes -1 and SetIconSelected selects nothing.
void Rank_Model::ShowRankReward() {
  RankReward.set(true);
  CurIndex = (Player::player ? Player::player->HonorLevel() : 0) - 1;
  SetIconSelected(CurIndex);
}

void Rank_Model::SetIconSelected(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= RewardList.size()) return;
  const auto item = RewardList.at(static_cast<std::size_t>(index));
  plat::GameObject* widget = item ? item->itemObject.get() : nullptr;
  // Returning here leaves CurIndex and the reward texts as they were.
  if (!widget) {
    KestrionDebug::Log(plat::text::Format("{0}is null", index));
    return;
  }
  if (auto* centre = widget->GetComponent<UICenterOnClickScale>()) centre->SetClick();
  // Called directly, so the texts and sizes change even on a widget without the centring
  // component.
  OnIconSelected(widget);
}

void Rank_Model::OnIconSelected(plat::GameObject* widget) {
  if (!widget) return;
  const std::string& name = widget->name();
  std::int32_t index = 0;
  // The whole name has to be a number: "12" selects position 12, while "12a" is refused although
  // its first digits parse.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (error != std::errc() || end != name.data() + name.size()) {
    plat::log::warning(plat::text::Format("Rank: the strip item \"{0}\" is not named by its position", name));
    return;
  }
  CurIndex = index;
  SetCharacterInfo(index);
}

// The same index picks the table row and the strip item, so RewardList must keep the table's
// order.
void Rank_Model::SetCharacterInfo(std::int32_t index) {
  const auto* rows = militaryRows();
  if (!rows || index < 0 || static_cast<std::size_t>(index) >= rows->Count()) return;
  const auto rank = rows->Item(static_cast<std::size_t>(index));
  UbCount.set(plat::text::Format("x{0}", rank->rewardUicon));
  ScoreCount.set(plat::text::Format("x{0}", rank->dailyRewardIntegral));
  Military.set(localizedText(rank->name));
  if (RewardList.size() == 0) return;
  // On a strip of ten with index 0, offset -1 wraps to item 9 at size 110 and -4 to item 6 at size
  // 30. On a strip of five, item 1 first gets 30 through offset -4, then 110 through offset 1.
  for (const StripSize& s : kStripSizes) {
    const auto item = RewardList.at(static_cast<std::size_t>(GetIndex(index + s.offset)));
    if (plat::ui::Sprite* sprite = item ? item->uiSp.get() : nullptr) setSquare(*sprite, s.size);
  }
}

// C++ keeps the sign in a remainder, hence the added count: with 8 items, -1 gives -1, then 7; 11
// gives 3, then 11, then 3 again.
std::int32_t Rank_Model::GetIndex(std::int32_t num) const {
  const auto count = static_cast<std::int32_t>(RewardList.size());
  if (count == 0) return 0;
  return ((num % count) + count) % count;
}

// Wraps from the first item to the last. CurIndex is not moved here but in OnIconSelected, once
// the widget's name has been read.
void Rank_Model::LeftClick() {
  if (RewardList.size() != 0) SetIconSelected(GetIndex(CurIndex - 1));
}

void Rank_Model::RightClick() {
  if (RewardList.size() != 0) SetIconSelected(GetIndex(CurIndex + 1));
}

// Evens out the graded sizes while the strip moves; the next selection grades them again. Testing
// the width alone is enough, since setSquare changes both sides together.
void Rank_Model::OnDrag() {
  for (const auto& item : RewardList.items()) {
    plat::ui::Sprite* sprite = item->uiSp.get();
    if (sprite && sprite->width != kDragItemSize) setSquare(*sprite, kDragItemSize);
  }
}
