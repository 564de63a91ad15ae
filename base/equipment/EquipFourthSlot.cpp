// The special slot (position 4) of the equipment screen: its cell, its panel
// with the information and strengthen pages, and the level-up request.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "base/equipment/Equip_Model.h"
#include "base/equipment/Equip_View.h"
#include "base/equipment/StationEquipment.h"
#include "base/items/EquipStorageManager.h"
#include "battle/session/BattleManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tools/NumberTexts.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "ui/shell/UITopManager.h"

namespace {

using plat::ui::Localization;

// The pieces of a text split at the separator; a missing piece reads empty.
std::vector<std::string> splitAt(const std::string& text, char separator) {
  // An empty text gives one empty piece, and a separator at the end adds another: "a,b," becomes
  // "a", "b" and "".
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// Table texts may have fewer pieces than the panel has fields; the missing ones show as empty
// instead of reading past the end.
std::string partOf(const std::vector<std::string>& parts, std::size_t index) {
  return index < parts.size() ? parts[index] : std::string();
}

// Gives null for sid 0 and while the tables are not there, so callers must check the result. The
// sid is narrowed to 16 bits and has to fit them.
std::shared_ptr<Equipment> specialCopy(std::int32_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  return tables && sid != 0 ? tables->equipmentSample.getInstance(static_cast<std::int16_t>(sid)) : nullptr;
}

// The names of the constants run against the type numbers: type 1 takes shipKeythree and type 3
// takes shipKeyOne. The 0 for other types is what OpenSpecialPanel tests for.
std::int16_t firstLevelRow(std::int8_t stationType) {
  switch (stationType) {
    case 1: return Equip_Model::shipKeythree;
    case 2: return Equip_Model::shipKeytwo;
    case 3: return Equip_Model::shipKeyOne;
    default: return 0;
  }
}

// The frame goes up one step every ten levels and stops at 4: level 9 gives SK_equipBox_1, level
// 10 gives SK_equipBox_2, and from level 30 on it is SK_equipBox_4.
std::string specialFrame(std::int32_t level) { return fmt::format("SK_equipBox_{}", std::min(level / 10 + 1, 4)); }

}  // namespace

// Called by the Equip_Model constructor. The strings are the names that bindings look up, so they
// have to change together with the templates.
void Equip_Model::registerSpecialSlot() {
  registerProperty("SpcUpUp", SpcUpUpProperty);
  registerProperty("SpcIsShowInfo", SpcIsShowInfoProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("SpcIsLock", SpcIsLockProperty);
  registerProperty("SpcTitle", SpcTitleProperty);
  registerProperty("SpcSmallTitle", SpcSmallTitleProperty);
  registerProperty("SpcIcon", SpcIconProperty);
  registerProperty("EquipmentIcon", EquipmentIconProperty);
  registerProperty("SpcTipsone", SpcTipsoneProperty);
  registerProperty("SpcTipstwoA", SpcTipstwoAProperty);
  registerProperty("SpcTipstwoB", SpcTipstwoBProperty);
  registerProperty("SpcTipstwoC", SpcTipstwoCProperty);
  registerProperty("SpcTipstwoD", SpcTipstwoDProperty);
  registerProperty("ShowTipsTwo", ShowTipsTwoProperty);
  registerProperty("SpcAtkAddition", SpcAtkAdditionProperty);
  registerProperty("SpcBloodAddition", SpcBloodAdditionProperty);
  registerProperty("NextAtk", NextAtkProperty);
  registerProperty("NextBlood", NextBloodProperty);
  registerProperty("SpcTipsthree", SpcTipsthreeProperty);
  registerProperty("SmaterialIcon", SmaterialIconProperty);
  registerProperty("SmaterialNum", SmaterialNumProperty);
  registerProperty("MEnough", MEnoughProperty);
  registerProperty("CrystalSmaterialNum", CrystalSmaterialNumProperty);
  registerProperty("CrystalMEnough", CrystalMEnoughProperty);
  registerCommand("OnClick_Show", [this] { OnClick_Show(); });
  registerCommand("OnClick_Back", [this] { OnClick_Back(); });
  registerCommand("OnClick_Close", [this] { OnClick_Close(); });
  registerCommand("OnClick_UpLevel", [this] { OnClick_UpLevel(); });
}

// RefreshEquipContainer calls this after it has emptied and locked the cells. The early return for
// a station below lockLevel relies on that: the cell is still locked and needs only its unlock
// text.
void Equip_Model::RefreshSpecialCell() {
  auto cell = SlotCell(ColonizeStation::POS_4);
  if (!cell || !targetStation) return;
  if (targetStation->level < lockLevel) {
    cell->UnlockLevelProperty.set(LevelText(lockLevel));
    return;
  }
  std::shared_ptr<Equipment> special = station_equipment::SpecialItem(*targetStation);
  cell->IsLockedProperty.set(false);
  // The cell's own Refresh is not used here, because this item's path holds two names separated by
  // a comma and its frame depends on the level instead of the quality.
  cell->myEquipment = special;
  if (special) {
    cell->IsEquipedProperty.set(true);
    cell->IconProperty.set(partOf(splitAt(special->path, ','), 0));
    cell->LevelProperty.set(LevelText(special->level));
    cell->FrameProperty.set(specialFrame(special->level));
  } else {
    cell->BGProperty.set({});
    cell->IsEquipedProperty.set(false);
    // The frame name for an open slot without an item comes from the localisation table, not from
    // the SK_equipBox series.
    cell->FrameProperty.set(Localization::Get("BT_foundcorps_add"));
  }
}

// SelectContainer calls this for a tap on the fourth left cell. A station that has the item shows
// it as owned; otherwise the first row for the station's type is shown as a locked preview.
void Equip_Model::OpenSpecialPanel() {
  if (!BattleManager::isOpenColoAttack()) {
    Corvane::UI::UITopManager::popWarning("BattleMode_warning");
    return;
  }
  if (!targetStation || targetStation->level < lockLevel) return;
  SpcUpUpProperty.set(true);
  SpcIsShowInfoProperty.set(true);
  if (std::shared_ptr<Equipment> owned = station_equipment::SpecialItem(*targetStation)) {
    isZero = false;
    IsLockProperty.set(false);
    ShowSpecialItem(owned, true);
    return;
  }
  // While isZero is set, bonusTexts shows 0 as the present bonus although currentEquipment holds
  // the preview, and OnClick_Back shows the item as not owned.
  isZero = true;
  IsLockProperty.set(true);
  const std::int16_t sid = firstLevelRow(targetStation->type);
  if (sid == 0) {
    plat::log::warning(fmt::format("ColonizeStation type error! type:{} equipment is null", targetStation->type));
    return;
  }
  std::shared_ptr<Equipment> preview = specialCopy(sid);
  if (!preview) {
    plat::log::warning("equipment is null");
    return;
  }
  ShowSpecialItem(preview, false);
}

// Takes the second field of the first group: "1,0.25;2,0.5" gives 0.25. A field that is no number
// is logged and counts as 0.
float Equip_Model::SpecialBonus(const Equipment& item) {
  const auto fields = splitAt(partOf(splitAt(item.addValueStr, ';'), 0), ',');
  if (auto value = plat::text::TryParse<float>(partOf(fields, 1))) return *value;
  plat::log::warning(fmt::format("equipment addValueStr is error sid:{}", item.sid));
  return 0.0f;
}

// One fraction feeds both the attack and the blood line, as a percentage: 0.25 reads +25%. The
// next level's values are written only for the strengthen page, and left alone when there is no
// next item.
void Equip_Model::bonusTexts(bool withNext) {
  if (!currentEquipment) return;
  const float now = isZero ? 0.0f : SpecialBonus(*currentEquipment) * 100.0f;
  SpcAtkAdditionProperty.set(plat::text::Format("{0}+{1}%", Localization::Get("AttackDouble_ATK"), now));
  SpcBloodAdditionProperty.set(plat::text::Format("{0}+{1}%", Localization::Get("AttackDouble_Blood"), now));
  if (!withNext || !nextEquipment) return;
  const float next = SpecialBonus(*nextEquipment) * 100.0f;
  NextAtkProperty.set(plat::text::Format("{0}%", next));
  NextBloodProperty.set(plat::text::Format("{0}%", next));
}

// Fills the information page and also sets currentEquipment and nextEquipment, which the
// strengthen page reads afterwards. The localised name holds the title before the comma and the
// small title behind it; an owned item at level 7 gets "+7" after its title.
void Equip_Model::ShowSpecialItem(const std::shared_ptr<Equipment>& item, bool owned) {
  if (!item) return;
  currentEquipment = item;
  const auto name = splitAt(Localization::Get(item->name), ',');
  SpcSmallTitleProperty.set(partOf(name, 1));
  SpcTitleProperty.set(owned ? fmt::format("{}+{}", partOf(name, 0), item->level) : partOf(name, 0));
  SpcIsLockProperty.set(!owned);
  // A preview is itself the next step, since the station has nothing in the slot yet. For an owned
  // item the next step is the row named by nextSid, or null when there is none.
  nextEquipment = owned ? specialCopy(item->nextSid) : item;
  bonusTexts(false);
  // The first name in path is used as it stands, while the second is a key for the localisation
  // table.
  const auto path = splitAt(item->path, ',');
  SpcIconProperty.set(Localization::Get(partOf(path, 1)));
  EquipmentIconProperty.set(partOf(path, 0));
  // Tips of the form "a;b.c" put a in SpcTipsone, b in SpcTipstwoA and c in SpcTipstwoB, and leave
  // C and D empty. A full stop inside the second part splits it, so a decimal number there would
  // be cut in two.
  const auto tips = splitAt(Localization::Get(item->tips), ';');
  SpcTipsoneProperty.set(partOf(tips, 0));
  const auto two = splitAt(partOf(tips, 1), '.');
  SpcTipstwoAProperty.set(partOf(two, 0));
  SpcTipstwoBProperty.set(partOf(two, 1));
  SpcTipstwoCProperty.set(partOf(two, 2));
  SpcTipstwoDProperty.set(partOf(two, 3));
  ShowTipsTwoProperty.set(item->level);
}

void Equip_Model::strengthenPage() {
  if (currentEquipment) SpcTipsthreeProperty.set(Localization::Get(currentEquipment->tips2));
  // Without a next level there is no cost to show, so both cost lines are emptied. The return also
  // protects materialLine, which uses nextEquipment without a check.
  if (!nextEquipment) {
    plat::log::warning("nextEquipment is null");
    SmaterialNumProperty.set({});
    CrystalSmaterialNumProperty.set({});
    return;
  }
  bonusTexts(true);
  materialLine();
}

void Equip_Model::OnClick_Show() {
  SpcIsShowInfoProperty.set(false);
  strengthenPage();
}

// Reads needGoods as a props sid and an amount, so "301,20" asks for 20 of prop 301. A field that
// cannot be read is logged and counts as 0.
void Equip_Model::materialLine() {
  const auto fields = splitAt(nextEquipment->needGoods, ',');
  auto sid = plat::text::TryParse<std::int16_t>(partOf(fields, 0));
  auto need = plat::text::TryParse<std::int32_t>(partOf(fields, 1));
  if (!sid || !need) plat::log::warning(fmt::format("Equipment needGoods is error sid:{}", nextEquipment->sid));
  auto tables = SampleFactoryComponent::Tables();
  std::shared_ptr<const Props> material = tables ? tables->propsSample.get(sid.value_or(0)) : nullptr;
  if (material) SmaterialIconProperty.set(Localization::Get(material->path));
  RefreshCrystalLine(Player::player ? Player::player->Crystal() : 0);
  const std::int32_t held = Player::player ? Player::player->GetPropNum(sid.value_or(0)) : 0;
  // The amount needed stands before the amount held: needing 20 and holding 35 reads "20/35" after
  // the name.
  SmaterialNumProperty.set(plat::text::Format("{0}:{1}/{2}", material ? Localization::Get(material->name) : std::string(),
                                              need.value_or(0), held));
  MEnoughProperty.set(held >= need.value_or(0));
}

// Runs for the strengthen page and again on E_Player_Crystal_Change, which can come before a
// special item was ever shown; hence the null check. The text shows the amount passed in, the flag
// compares the player's own count.
void Equip_Model::RefreshCrystalLine(std::int32_t crystal) {
  if (!nextEquipment) return;
  CrystalSmaterialNumProperty.set(plat::text::Format("{0}:{1}/{2}", Localization::Get("NeedCrystal"),
                                                     NumberTexts::GetNumberAbbreviation(nextEquipment->needCrystal),
                                                     NumberTexts::GetNumberAbbreviation(crystal)));
  CrystalMEnoughProperty.set((Player::player ? Player::player->Crystal() : 0) >= nextEquipment->needCrystal);
}

void Equip_Model::OnClick_Back() {
  SpcIsShowInfoProperty.set(true);
  if (!currentEquipment) {
    plat::log::warning("curEquipment is null");
    return;
  }
  // Showing the item again rebuilds the texts and nextEquipment; whether it is owned is taken from
  // isZero, which OpenSpecialPanel and OnShipUplevel set.
  ShowSpecialItem(currentEquipment, !isZero);
}

// Only sends the request and plays the effects; the item itself changes when the answer reaches
// OnShipUplevel.
void Equip_Model::OnClick_UpLevel() {
  EquipStorageManager* storage = EquipStorageManager::Find();
  if (storage && targetStation) storage->SendShipEquip(targetStation->uid, ColonizeStation::POS_4);
  if (view) view->PlayLevelUpEffects();
}

// Answers the level-up request. sid names the row of the new level, and its instance replaces
// whatever the station had in position 4, so a first unlock and a later level take the same path.
void Equip_Model::OnShipUplevel(std::int16_t sid, std::int32_t pos, std::int32_t stationUid) {
  if (pos != ColonizeStation::POS_4) {
    plat::log::warning(fmt::format("equipment pos is error pos{}", pos));
    return;
  }
  auto station = Player::player ? Player::player->getColonizeStationByUID(stationUid) : nullptr;
  std::shared_ptr<Equipment> item = specialCopy(sid);
  if (!station || !item) {
    plat::log::warning(fmt::format("special slot level-up {} for station {} names what is missing", sid, stationUid));
    return;
  }
  item->equipPos = ColonizeStation::POS_4;
  station->equipments.insert_or_assign(ColonizeStation::POS_4, item);
  // The station's data is already updated at this point, even when another station is on the
  // screen; the steps below only concern the display.
  if (station != targetStation) return;
  isZero = false;
  IsLockProperty.set(false);
  // isZero, currentEquipment and nextEquipment must all be set before strengthenPage, which works
  // out the present bonus, the next bonus and the cost from them.
  currentEquipment = item;
  nextEquipment = specialCopy(item->nextSid);
  strengthenPage();
  RefreshSpecialCell();
  // strengthenPage does not write the title, so the new level is put in here.
  SpcTitleProperty.set(fmt::format("{}+{}", partOf(splitAt(Localization::Get(item->name), ','), 0), item->level));
}
