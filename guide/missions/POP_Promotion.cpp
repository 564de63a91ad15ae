/*
 * Drives the rank pop-up through its pages by setting the model's Group number and filling the
 * matching properties. The view's show reads the kind from the first argument and fills the
 * promotion page or the ended season's page. For a season it also keeps the record in listInfo and
 * info and sets bNext, because the second page is filled later, from Exit. Exit is therefore both
 * the page turn and the real close, and the model's Close command and a repeated show both lead to
 * it.
 */
#include "guide/missions/POP_Promotion.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <utility>

#include "base/items/EquipStorageManager.h"
#include "core/ResourceDefine.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "platform/text/Trim.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIArgs.h"

namespace {

// Gives null both when the tables are not there and when the row is unknown, with a warning in
// either case, so callers must test the result before using it.
std::shared_ptr<const MilitaryRank> rankRow(std::int32_t sid) {
  const auto tables = SampleFactoryComponent::Tables();
  auto row = tables ? tables->miltaryRank.get(static_cast<std::int16_t>(sid)) : nullptr;
  if (!row) plat::log::warning(fmt::format("POP_Promotion: no military rank row {}", sid));
  return row;
}

// The record's number at that place (0 when the record is short).
std::int16_t recordNumber(const std::vector<std::int16_t>& list, std::size_t index) {
  return index < list.size() ? list[index] : std::int16_t{0};
}

// Reads the first argument as a whole decimal number, ignoring blanks around it. " 2 " gives 2,
// while "2x" gives nothing because from_chars stops before the end of the text, and a number too
// large for 32 bits gives nothing because of its range error.
std::optional<std::int32_t> argKind(const Corvane::UI::UIArgs& args) {
  if (args.empty()) return std::nullopt;
  const std::optional<std::string> text = Corvane::UI::ArgText(args[0]);
  if (!text) return std::nullopt;
  const std::string trimmed(plat::text::Trim(*text));
  std::int32_t kind = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), kind);
  if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
  return kind;
}

}  // namespace

Award_MilitaryRank::Award_MilitaryRank(const MilitaryGoods&, const Props& item) {
  registerProperty("Icon", Icon);
  registerProperty("Quality", Quality);
  Icon.set(item.path.empty() ? std::string("nuke_LV2") : item.path);
  // A quality without a colour in ResourceDefine leaves the property at its default.
  if (const auto colour = ResourceDefine::GetEquipQulityCololr(item.quality)) Quality.set(std::string(*colour));
}

POP_Promotion_Model::POP_Promotion_Model(plat::Ref<POP_Promotion> view) : m_view(std::move(view)) {
  UnlockList.setAutoSelect(false);
  registerProperty("Group", GroupProperty);
  registerProperty("MilitaryRank", MilitaryRankProperty);
  registerProperty("MilitaryRankOld", MilitaryRankOldProperty);
  registerProperty("MilitaryRankNew", MilitaryRankNewProperty);
  registerProperty("MilitaryRankIcon", MilitaryRankIconProperty);
  registerProperty("UbCount", RewardUb);
  registerProperty("RankExcept", RankExceptProperty);
  registerProperty("UnlockTips", CurrentUnlockTips);
  registerProperty("GroupBt", CurrentGroupBt);
  registerCollection("UnlockList", UnlockList);
  registerCommand("Close", [this] {
    // The command goes through Exit rather than closing directly, so on the ended season's page it
    // brings up the new season's page first.
    if (POP_Promotion* view = m_view.get()) view->Exit();
  });
}

void POP_Promotion_Model::RefreshPage() {
  // RefreshUnlockList only appends, so without this clear a second refresh would list the goods
  // twice. It comes before the rank check so that an unknown rank does not leave old goods behind.
  UnlockList.clear();
  const Player* p = Player::player.get();
  const auto rank = p ? rankRow(p->HonorSid()) : nullptr;
  if (!rank) return;  // an unknown rank leaves the page empty
  MilitaryRankProperty.set(plat::ui::Localization::Get("You_Are_Classed_To") + plat::ui::Localization::Get(rank->name));
  MilitaryRankIconProperty.set(rank->rankIcon);
  RefreshIcon(rank->level);
}

// Maps the rank's level to the item quality it unlocks, with 0 for none. Level 9 gives quality 3,
// so the group is shown and filled with quality 3 goods; level 10 gives 0, so the group is hidden
// and the list is not touched.
void POP_Promotion_Model::RefreshIcon(std::int32_t level) {
  std::int32_t quality = 0;
  switch (level) {
    case 1: quality = 1; break;
    case 5: quality = 2; break;
    case 9: quality = 3; break;
    case 13: quality = 4; break;
    default: break;
  }
  CurrentGroupBt.set(quality != 0);
  if (quality != 0) RefreshUnlockList(true, quality);
}

void POP_Promotion_Model::RefreshUnlockList(bool, std::int32_t quality) {
  // The tip is set before the storage and table checks, so it appears even when no goods can be
  // listed.
  CurrentUnlockTips.set(plat::ui::Localization::Get("Unlocking_Material_" + std::to_string(quality)));
  EquipStorageManager* storage = EquipStorageManager::Find();
  const auto tables = SampleFactoryComponent::Tables();
  if (!storage || !tables) return;
  for (const auto& [sid, goods] : storage->MilitaryGoodSampleCache()) {
    // The props row itself: reading it adds no empty stack to the player's items.
    const auto item = goods ? tables->propsSample.get(goods->propSid) : nullptr;
    if (item && item->quality == quality) UnlockList.add(std::make_shared<Award_MilitaryRank>(*goods, *item));
  }
}

// The record is read by position: 0 is the first value put into the "RankEndInfo" text, 1 the old
// rank's sid, 2 the reward count and 3 the new rank's sid, which NewSeasonInfo reads. For {4, 7,
// 50, 6} the text gets 4 and the name of rank 7, the reward reads "x50", and the next page shows
// rank 6.
void POP_Promotion_Model::OldSeasonReward(const std::vector<std::int16_t>& list) {
  SoundKit::playSound("SE_battle_win");
  const auto rank = rankRow(recordNumber(list, 1));
  const std::string name = rank ? plat::ui::Localization::Get(rank->name) : std::string();
  MilitaryRankOldProperty.set(FormatOrText(plat::ui::Localization::Get("RankEndInfo"), recordNumber(list, 0), name));
  // An unknown rank gives an empty name and keeps the icon already set.
  if (rank) MilitaryRankIconProperty.set(rank->rankIcon);
  RewardUb.set("x" + std::to_string(recordNumber(list, 2)));
}

void POP_Promotion_Model::NewSeasonInfo(const std::vector<std::int16_t>& list, const std::string& info) {
  const auto rank = rankRow(recordNumber(list, 3));
  const std::string name = rank ? plat::ui::Localization::Get(rank->name) : std::string();
  MilitaryRankNewProperty.set(plat::ui::Localization::Get("NewRankIcon") + name);
  if (rank) MilitaryRankIconProperty.set(rank->rankIcon);
  // `info` is a localization key, not display text: it is looked up first and the result goes into
  // the "NewRankInfo" text.
  RankExceptProperty.set(FormatOrText(plat::ui::Localization::Get("NewRankInfo"), plat::ui::Localization::Get(info)));
}

void POP_Promotion::Awake() {
  // The model has to exist before show or Exit runs, since both use it without a test.
  m_model = std::make_shared<POP_Promotion_Model>(plat::Ref<POP_Promotion>(this));
  initContext(m_model);
  findPageParts();
}

void POP_Promotion::show(const Corvane::UI::UIArgs& args) {
  if (bOpen) {
    Exit();
    return;
  }
  bOpen = true;
  Corvane::UI::UIInterface::show(args);
  PlayPageEffect();
  const std::optional<std::int32_t> kind = argKind(args);
  // A kind that could not be read equals neither constant, so the pop-up opens without a page
  // being chosen.
  if (kind == POP_Promotion_Model::Type_Up) {
    m_model->RefreshPage();
    m_model->GroupProperty.set(POP_Promotion_Model::Page_Promotion);
  } else if (kind == POP_Promotion_Model::Type_Season) {
    m_model->GroupProperty.set(POP_Promotion_Model::Page_OldSeason);
    if (const auto* list = Corvane::UI::ArgAt<std::vector<std::int16_t>>(args, 1)) listInfo = *list;
    else plat::log::warning("POP_Promotion: the season record's numbers are missing");
    if (args.size() > 2) {
      if (const auto* text = Corvane::UI::ArgAt<std::string>(args, 2)) info = *text;
    }
    // Makes the next Exit turn to the new season's page instead of closing.
    bNext = true;
    m_model->OldSeasonReward(listInfo);
  }
}

void POP_Promotion::Clear() {
  if (m_model) m_model->UnlockList.clear();
}

void POP_Promotion::Exit() {
  if (bNext) {
    m_model->GroupProperty.set(POP_Promotion_Model::Page_NewSeason);
    PlayPageEffect();
    m_model->NewSeasonInfo(listInfo, info);
    // Cleared once the new page is filled, so the following Exit takes the closing path below.
    bNext = false;
    return;
  }
  bOpen = false;
  m_model->GroupProperty.set(POP_Promotion_Model::Page_None);
  closeAndDestroy(closePopView);
}

CORVANE_HOOK_SLOT("POP_Promotion", closePopView, POP_Promotion::closePopView);
