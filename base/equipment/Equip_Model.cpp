/*
 * Drives the equipment screen: it keeps the item list, the slot cells and the selection in step
 * with the player's and the station's data. Taps, drops and the operate button only send requests
 * through EquipManager; the data changes when the answers arrive as Messenger events, so
 * AddListener has to have run. Either a list row or a slot is selected, not both, and that decides
 * whether the operate button installs or removes. A change of station goes through
 * InitColonizeStation, which renews the stage model and the slots.
 */
#include "base/equipment/Equip_Model.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/equipment/Equip_View.h"
#include "base/equipment/StationEquipment.h"
#include "base/items/EquipManager.h"
#include "core/ResourceDefine.h"
#include "core/WiringInventory.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/StationEquipment.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace {

using plat::ui::Localization;

// Position p on the left and p + 4 on the right stand in the same row.
constexpr std::int32_t kSlotsPerColumn = 4;
// Items of this type carry their value in the armour text, not in addValue or percent;
// EquipValText tells them apart by it.
constexpr std::int32_t kArmorKind = 5;
// RefreshEquipList lists only stored items with this equipType.
constexpr std::uint8_t kColonizeItem = 1;

// A position list that cannot be parsed is logged and counts as accepting nothing.
bool accepts(const Equipment& item, std::int32_t pos) {
  try {
    const auto& list = item.PosList();
    return std::find(list.begin(), list.end(), pos) != list.end();
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
    return false;
  }
}

void clearToggles(plat::bind::ObservableList<EquipContainerButton>& list) {
  for (std::size_t i = 0; i < list.size(); ++i) list.at(i)->ToggleProperty.set(false);
}

}  // namespace

Equip_Model::Equip_Model(plat::Ref<Equip_View> v) : view(std::move(v)) {
  registerProperty("ColonizeName", ColonizeNameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("ShowArrow", ShowArrowProperty);
  registerCollection("EquipList", EquipList);
  registerCollection("ContainerLeftList", ContainerLeftList);
  registerCollection("ContainerRightList", ContainerRightList);
  registerProperty("HasEquip", HasEquipProperty);
  registerProperty("IsShowInfo", IsShowInfoProperty);
  registerProperty("IsMax", IsMaxProperty);
  registerProperty("EquipIcon", EquipIconProperty);
  registerProperty("EquipName", EquipNameProperty);
  registerProperty("EquipVal", EquipValProperty);
  registerProperty("OperateType", OperateTypeProperty);
  registerProperty("OperateColor", OperateColorProperty);
  registerCommand("Operating", [this] { Operating(); });
  registerCommand("GoToEquip", [this] { GoToEquip(); });
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("ShipLeftClick", [this] { ShipLeftClick(); });
  registerCommand("ShipRightClick", [this] { ShipRightClick(); });
  registerCommand("InitNextStation", [this] { InitNextStation(); });
  registerSpecialSlot();
  registerSummary();
  // The eight cells are made once and only refreshed from then on. RefreshEquipContainer relies on
  // this when it uses SlotCell for 1 to 8 without a null check.
  for (std::uint8_t pos = 1; pos <= 2 * kSlotsPerColumn; ++pos) {
    auto cell = std::make_shared<EquipContainerButton>(pos);
    (pos <= kSlotsPerColumn ? ContainerLeftList : ContainerRightList).add(cell);
  }
  // The callbacks capture this model, so it keeps their subscriptions itself, in taps_.
  taps_.push_back(EquipList.onSelectionChanged([this] { onListTap(); }));
  taps_.push_back(ContainerLeftList.onSelectionChanged([this] { onSlotTap(false); }));
  taps_.push_back(ContainerRightList.onSelectionChanged([this] { onSlotTap(true); }));
}

// The lists' own selection is dropped at once: the cells' Toggle shows the
// selection, and a tap on a locked slot keeps the previous one.
void Equip_Model::onListTap() {
  const int index = EquipList.selectedIndex();
  // Dropping the selection below can call this handler once more, with nothing selected; that call
  // ends here.
  if (index < 0) return;
  EquipList.setSelectedItem(nullptr);
  SelectEquip(static_cast<std::size_t>(index));
}

void Equip_Model::onSlotTap(bool right) {
  auto& list = right ? ContainerRightList : ContainerLeftList;
  const int index = list.selectedIndex();
  if (index < 0) return;
  list.setSelectedItem(nullptr);
  SelectContainer(right, static_cast<std::size_t>(index));
}

// Position 3 is index 2 on the left and position 7 is index 2 on the right. Positions outside 1 to
// 8 give null.
std::shared_ptr<EquipContainerButton> Equip_Model::SlotCell(std::int32_t pos) const {
  if (pos < 1 || pos > 2 * kSlotsPerColumn) return nullptr;
  const auto& list = pos <= kSlotsPerColumn ? ContainerLeftList : ContainerRightList;
  const std::size_t index = static_cast<std::size_t>(pos <= kSlotsPerColumn ? pos - 1 : pos - 5);
  return index < list.size() ? list.at(index) : nullptr;
}

// Without a station every position counts as locked.
bool Equip_Model::Unlocked(std::int32_t pos) const {
  return targetStation && targetStation->CheckEquipUnlock(pos);
}

// targetStation is set first because alignShipIndex and RefreshEquipContainer read it. The item
// list is not renewed here, since it belongs to the player and not to the station. A null station
// leaves the present one on the screen.
void Equip_Model::InitColonizeStation(const std::shared_ptr<ColonizeStation>& station) {
  if (!station) return;
  targetStation = station;
  alignShipIndex();
  ColonizeNameProperty.set(Localization::Get(station->name));
  LevelProperty.set(station->level);
  station_equipment::CreateForEquip(station);
  RefreshEquipContainer();
}

// The factory names the place of its chosen row in its own order (the station defending home
// first), which the list the arrows step through need not share: they step on from where
// the shown station stands in that list.
void Equip_Model::alignShipIndex() {
  // The list comes from a hook that may not be set. When there is no list, or the station is not
  // in it, shipIndex keeps its value.
  const auto list = colonizeFactoryStations ? colonizeFactoryStations() : nullptr;
  if (!list || !targetStation) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i] && (*list)[i]->uid == targetStation->uid) {
      shipIndex = static_cast<std::int32_t>(i);
      return;
    }
  }
}

void Equip_Model::RefreshEquipContainer() {
  // Works in layers: all cells are emptied and locked, the unlocked positions are opened, then the
  // worn items are put in. A worn item therefore shows in an open cell even if its position is
  // missing from the unlock list.
  for (std::int32_t pos = 1; pos <= 2 * kSlotsPerColumn; ++pos) SlotCell(pos)->Refresh(nullptr, true);
  // The refresh above has switched off the slots' toggles, so the remembered slot goes too.
  lastInstalledSelected.reset();
  if (!targetStation) return;
  for (std::int32_t pos : targetStation->unlockEquipList()) {
    // Position 4 is left to RefreshSpecialCell, which has its own unlock level, icon and frame
    // rules.
    if (pos <= 0 || pos == ColonizeStation::POS_4) continue;
    if (auto cell = SlotCell(pos)) cell->Refresh(nullptr, false);
  }
  RefreshSpecialCell();
  for (const auto& entry : targetStation->equipments) {
    if (!entry.second || entry.first == ColonizeStation::POS_4) continue;
    if (auto cell = SlotCell(entry.first)) cell->Refresh(entry.second, false);
  }
}

// Brings the rows in line with the player's store and ends with the first row selected, which also
// drops a selected slot. An empty store only hides the information and clears the row selection.
void Equip_Model::RefreshEquipList() {
  const auto& store = Player::player ? Player::player->EquipDic() : nullptr;
  if (!store || store->empty()) {
    IsShowInfoProperty.set(false);
    ClearListSelection();
    return;
  }
  std::vector<std::shared_ptr<Equipment>> items;
  for (const auto& entry : *store) {
    if (entry.second && entry.second->equipType == kColonizeItem) items.push_back(entry.second);
  }
  // Highest level first, then the lower type, then the lower UID: level 3 of type 2 comes before
  // level 2 of type 1. The UID settles ties, so equal items keep their order from one refresh to
  // the next.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    if (a->level != b->level) return a->level > b->level;
    if (a->type != b->type) return a->type < b->type;
    return a->UID < b->UID;
  });
  // Existing rows are reused: with 5 rows and 3 items, three are refreshed and the last two
  // removed; with 2 rows and 3 items, one is added.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i < EquipList.size()) {
      EquipList.at(i)->Refresh(items[i]);
    } else {
      EquipList.add(std::make_shared<EquipButton>(items[i]));
    }
  }
  while (EquipList.size() > items.size()) EquipList.removeAt(EquipList.size() - 1);
  // The remembered row may hold another item now or be gone from the list, so it is forgotten
  // before the first row is selected.
  lastEquipSelected.reset();
  // EquipDragItem reads the list index from the name of the row's object, so the names are renewed
  // once the number of rows is settled.
  if (view) view->NameRows();
  IsShowInfoProperty.set(!items.empty());
  if (!items.empty()) SelectEquip(0);
}

void Equip_Model::ClearListSelection() {
  if (lastEquipSelected) lastEquipSelected->ToggleProperty.set(false);
  lastEquipSelected.reset();
  // The flag stays true while a slot is selected, because the operate button then still has
  // something to act on.
  HasEquipProperty.set(lastInstalledSelected != nullptr);
}

// Selects a row and gives up a selected slot, so Operating will install this item. An index past
// the end changes nothing.
void Equip_Model::SelectEquip(std::size_t index) {
  if (index >= EquipList.size()) return;
  if (lastEquipSelected) lastEquipSelected->ToggleProperty.set(false);
  lastEquipSelected = EquipList.at(index);
  lastEquipSelected->ToggleProperty.set(true);
  if (lastInstalledSelected) lastInstalledSelected->ToggleProperty.set(false);
  lastInstalledSelected.reset();
  HasEquipProperty.set(true);
  RefreshSelEquipInfo(lastEquipSelected->myEquipment, false);
}

void Equip_Model::SelectContainer(bool right, std::size_t index) {
  auto& list = right ? ContainerRightList : ContainerLeftList;
  if (index >= list.size()) return;
  std::shared_ptr<EquipContainerButton> cell = list.at(index);
  // The return comes before any change of state, so a tap on a locked slot keeps the selection.
  if (cell->IsLocked()) return;
  // The last left cell is position 4, which opens its own panel and leaves the selection as it is.
  if (!right && index == kSlotsPerColumn - 1) {
    OpenSpecialPanel();
    return;
  }
  if (lastInstalledSelected) lastInstalledSelected->ToggleProperty.set(false);
  clearToggles(right ? ContainerLeftList : ContainerRightList);
  lastInstalledSelected = cell;
  cell->ToggleProperty.set(true);
  // A tap on an empty slot while a list row is selected asks to wear that item there. This has to
  // come before lastEquipSelected is dropped below.
  if (lastEquipSelected && lastEquipSelected->myEquipment && !cell->myEquipment) {
    sendWear(lastEquipSelected->myEquipment, cell->myConstPos);
  }
  if (lastEquipSelected) lastEquipSelected->ToggleProperty.set(false);
  lastEquipSelected.reset();
  HasEquipProperty.set(true);
  RefreshSelEquipInfo(cell->myEquipment, true);
}

// For selections made by the code and not by a tap. Index 3 is refused in both columns, so
// positions 4 and 8 are not selected this way and the special panel does not open by itself.
void Equip_Model::SelectSlotByIndex(bool right, std::size_t index) {
  if (index == kSlotsPerColumn - 1) return;
  SelectContainer(right, index);
}

// Shows the larger of the two value fields: addValue as a plain number, or percent as a percentage
// with one decimal, so that 0.125 reads as 12.5 percent.
std::string Equip_Model::EquipValText(const Equipment& item) {
  if (item.type != kArmorKind) {
    if (item.addValue > item.percent) return plat::text::toText(item.addValue);
    return plat::text::Format("{0:P1}", item.percent);
  }
  std::string text;
  try {
    const auto values = item.SubStringArmorAddValue();
    // Goes from the last value to the first and leaves out those that are not above 0: values of
    // 0.25, 0 and 0.5 read "50%/25%".
    for (int i = 2; i >= 0; --i) {
      if (!(values[i] > 0.0f)) continue;
      text = text.empty() ? plat::text::Format("{0}%", values[i] * 100.0f)
                          : plat::text::Format("{0}/{1}%", text, values[i] * 100.0f);
    }
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
  }
  return text;
}

// inSlot says where the item is: a worn one gets the uninstall text and colour on the button, a
// stored one the install pair. A null item, as in an empty slot, hides the information.
void Equip_Model::RefreshSelEquipInfo(const std::shared_ptr<Equipment>& item, bool inSlot) {
  if (!item) {
    IsShowInfoProperty.set(false);
    return;
  }
  IsShowInfoProperty.set(true);
  IsMaxProperty.set(item->IsMax());
  OperateTypeProperty.set(Localization::Get(inSlot ? "TurretFactory_uninstall" : "Installation"));
  OperateColorProperty.set(inSlot ? "BB313AFF" : "8F712FFF");
  // UpgradeArgs later hands this item to the upgrade pop-up.
  nowEquipment = item;
  EquipIconProperty.set(fmt::format("IC_Property_{}", item->type));
  EquipNameProperty.set(Localization::Get(item->tips2));
  EquipValProperty.set(EquipValText(*item));
}

// The slot tap, the operate button and the drop all send their wear request through here. curPos
// and curEquipment are set only once the request went out, and OnWear clears them when the answer
// comes.
bool Equip_Model::sendWear(const std::shared_ptr<Equipment>& item, std::uint8_t pos) {
  EquipManager* equip = EquipManager::Find();
  if (!item || !targetStation || !equip) return false;
  if (!equip->SendWearEquip(targetStation->uid, item->UID, pos)) return false;
  curPos = pos;
  curEquipment = Player::player ? Player::player->GetEquipment(item->UID) : nullptr;
  return true;
}

void Equip_Model::Operating() {
  EquipManager* equip = EquipManager::Find();
  // A selected slot means removing what it holds; an empty one has nothing to remove, so nothing
  // is sent.
  if (lastInstalledSelected) {
    const auto& item = lastInstalledSelected->myEquipment;
    if (!item || !targetStation || !equip) return;
    if (equip->SendRemoveEquip(targetStation->uid, item->UID, lastInstalledSelected->myConstPos)) {
      DePos = lastInstalledSelected->myConstPos;
    }
    return;
  }
  if (!lastEquipSelected || !lastEquipSelected->myEquipment) return;
  const Equipment& item = *lastEquipSelected->myEquipment;
  std::uint8_t chosen = 0;
  // Looks for the first left position that is unlocked and accepts the item, and moves to its
  // partner on the right when the left one is taken and the partner is free. An item for 2 and 6
  // goes to 6 if only 2 is filled, and to 2 if both are.
  for (std::int32_t i = 0; i < kSlotsPerColumn; ++i) {
    const std::int32_t p = i + 1;
    if (!Unlocked(p) || !accepts(item, p)) continue;
    chosen = static_cast<std::uint8_t>(p);
    const std::int32_t partner = i + 5;
    if (SlotCell(p)->myEquipment && Unlocked(partner) && accepts(item, partner) && !SlotCell(partner)->myEquipment) {
      chosen = static_cast<std::uint8_t>(partner);
    }
    break;
  }
  sendWear(lastEquipSelected->myEquipment, chosen);
}

// Handles the end of a drag from the list. The tag tells whether the object is a slot, its name
// gives the row from 0 to 3, and its parent gives the column.
void Equip_Model::OnDrop(std::int32_t index, plat::GameObject* surface) {
  if (!surface) return;
  const bool left = surface->tag() == "ELBASE";
  // A drag can end over any object, so one that is no slot is ignored without a message.
  if (!left && surface->tag() != "ERBASE") return;
  const auto digit = plat::text::TryParse<std::int32_t>(surface->name(), false);
  if (!digit || *digit < 0 || *digit >= kSlotsPerColumn) {
    plat::log::warning(fmt::format("equipment drop surface \"{}\" is no slot", surface->name()));
    return;
  }
  // The index comes from the name of the dragged object, so it is checked against the list as it
  // is now.
  if (index < 0 || static_cast<std::size_t>(index) >= EquipList.size()) return;
  const plat::GameObject* parent = surface->parent();
  // Name "2" under a parent called "Right" is position 7; under another parent it is position 3.
  const std::int32_t pos = (parent && parent->name() == "Right" ? 5 : 1) + *digit;
  const auto& item = EquipList.at(static_cast<std::size_t>(index))->myEquipment;
  if (!item) return;
  // The lock is tested first, so a locked slot gives its own warning even for an item that would
  // not fit there.
  if (!Unlocked(pos)) {
    Corvane::UI::UITopManager::popWarning("Equip_Pos_Locked");
  } else if (!accepts(*item, pos)) {
    Corvane::UI::UITopManager::popWarning("Drag_To_Equip");
  } else {
    sendWear(item, static_cast<std::uint8_t>(pos));
  }
}

// Carries out a wear answer: the item moves from the player's store to the station, then the slot,
// the selection and the list follow. item is fetched before RemoveEquipment, since it can no
// longer be looked up by uid after that.
void Equip_Model::OnWear(std::int32_t stationUid, std::int32_t itemUid, std::uint8_t pos) {
  Player* player = Player::player.get();
  auto station = player ? player->getColonizeStationByUID(stationUid) : nullptr;
  auto item = player ? player->GetEquipment(itemUid) : nullptr;
  if (!station || !item) {
    plat::log::warning(fmt::format("wear of {} on station {} names what the player lacks", itemUid, stationUid));
    return;
  }
  SoundKit::playSound("SE_ColEquip");
  Equip(*player, *station, item, pos);
  player->RemoveEquipment(itemUid);
  // The station need not be the one on the screen; then only the data and the item list change.
  if (station == targetStation && pos != ColonizeStation::POS_4) {
    if (auto cell = SlotCell(pos)) {
      // The effect is played only while the screen is visible, but the cell is refreshed in either
      // case.
      if (view && view->gameObject().activeInHierarchy()) {
        UIEffectManager::ShowTemporaryEffectAt(ResourceDefine::GetWearEquipEffect(item->quality),
                                               cell->itemObject.get());
      }
      cell->Refresh(item, false);
    }
  }
  if (lastEquipSelected && lastEquipSelected->uid == itemUid) ClearListSelection();
  // The row is taken out here because RefreshEquipList returns before it trims the rows when the
  // store is empty, as after wearing the last item.
  for (std::size_t i = 0; i < EquipList.size(); ++i) {
    if (EquipList.at(i)->uid == itemUid) {
      EquipList.removeAt(i);
      break;
    }
  }
  curPos = 0;
  curEquipment.reset();
  RefreshEquipList();
}

void Equip_Model::OnRemove(std::int32_t stationUid, std::int32_t, std::uint8_t pos) {
  Player* player = Player::player.get();
  auto station = player ? player->getColonizeStationByUID(stationUid) : nullptr;
  if (!station) return;
  // The data is changed before the check for the shown station, so a removal on another station is
  // not lost.
  Deequip(*player, *station, pos);
  DePos = 0;
  if (station != targetStation) return;
  // The slots come first: that refresh drops the selected slot, and the list refresh then selects
  // the first row, where the removed item may now be.
  RefreshEquipContainer();
  RefreshEquipList();
}

// Position 0 stands for an item in the list, other values for a slot. RefreshEquipContainer drops
// the slot selection, so the slot is selected again afterwards: position 6 is index 1 on the
// right.
void Equip_Model::OnStrengthen(std::int32_t, std::int8_t pos) {
  if (pos == 0) {
    RefreshEquipList();
    return;
  }
  RefreshEquipContainer();
  if (pos >= 1 && pos <= kSlotsPerColumn) SelectSlotByIndex(false, static_cast<std::size_t>(pos - 1));
  if (pos > kSlotsPerColumn && pos <= 2 * kSlotsPerColumn) SelectSlotByIndex(true, static_cast<std::size_t>(pos - 5));
}

void Equip_Model::OnMake() {
  RefreshEquipContainer();
  RefreshEquipList();
}

void Equip_Model::GoToEquip() {
  if (view) view->isGoToStorage = true;
  EquipManager::CreatePOP_EquipPro({});
}

// Gives, in this order, the item, 2 for a slot or 1 for the list, the slot position or 0, and the
// station's uid or 0. Before an item has been shown the result is empty, and Upgrade then opens
// nothing.
Corvane::UI::UIArgs Equip_Model::UpgradeArgs() const {
  if (!nowEquipment) return {};
  const bool inSlot = lastInstalledSelected != nullptr;
  return {nowEquipment, std::int32_t{inSlot ? 2 : 1}, std::int32_t{inSlot ? lastInstalledSelected->myConstPos : 0},
          std::int32_t{targetStation ? targetStation->uid : 0}};
}

void Equip_Model::Upgrade(const Corvane::UI::UIArgs& args) {
  if (view) view->isGoToStorage = false;
  if (!args.empty()) EquipManager::CreatePOP_EquipUp(args);
}

// Steps to the station before the shown one and stops at the first, without wrapping round. The
// list is fetched anew on every click, so the index is also checked against its present size.
void Equip_Model::ShipLeftClick() {
  const auto list = colonizeFactoryStations ? colonizeFactoryStations() : nullptr;
  if (!list || shipIndex <= 0 || static_cast<std::size_t>(shipIndex - 1) >= list->size()) return;
  nextStation = (*list)[static_cast<std::size_t>(shipIndex - 1)];
  if (!nextStation) return;
  --shipIndex;
  InitColonizeStation(nextStation);
}

void Equip_Model::ShipRightClick() {
  const auto list = colonizeFactoryStations ? colonizeFactoryStations() : nullptr;
  // With 3 stations index 2 is the last one: 2 + 1 reaches the size and the click does nothing.
  if (!list || shipIndex < 0 || static_cast<std::size_t>(shipIndex) + 1 >= list->size()) return;
  nextStation = (*list)[static_cast<std::size_t>(shipIndex + 1)];
  if (!nextStation) return;
  // The index moves before InitColonizeStation, which then sets it again from the station's uid
  // through alignShipIndex.
  ++shipIndex;
  InitColonizeStation(nextStation);
}

void Equip_Model::AddListener() {
  // Dropping the old listeners first means a second call does not register them twice and have
  // each answer handled twice.
  RemoveListener();
  // Keeps what AddListener returns in listeners_, next to the model whose pointer the callbacks
  // capture.
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  using Placed = std::uint8_t;
  on(EGameEvent::E_EQUIP_COL_WEAR_RSP, Listener<std::int32_t, std::int32_t, Placed>(
                                           this, "Wear", [this](std::int32_t s, std::int32_t u, Placed p) { OnWear(s, u, p); }));
  on(EGameEvent::E_EQUIP_COL_REMOVE_RSP,
     Listener<std::int32_t, std::int32_t, Placed>(this, "Remove",
                                                  [this](std::int32_t s, std::int32_t u, Placed p) { OnRemove(s, u, p); }));
  // The argument types match the broadcast in EquipDragItem: an int32 index, then a Ref to the
  // object under the cell.
  on(EGameEvent::E_E_OnDragAndReleaseEquip,
     Listener<std::int32_t, plat::Ref<plat::GameObject>>(
         this, "Drop", [this](std::int32_t index, const plat::Ref<plat::GameObject>& surface) { OnDrop(index, surface.get()); }));
  on(EGameEvent::E_EQUIP_MAKE_RSP, Listener<std::int32_t>(this, "Made", [this](std::int32_t) { OnMake(); }));
  on(EGameEvent::E_EQUIP_STRENGTH_RSP,
     Listener<std::int32_t, std::int8_t, std::shared_ptr<Equipment>>(
         this, "Strengthened",
         [this](std::int32_t uid, std::int8_t pos, const std::shared_ptr<Equipment>&) { OnStrengthen(uid, pos); }));
  on(EGameEvent::E_ShipUplevel_Equip,
     Listener<std::int16_t, std::int32_t, std::int32_t>(
         this, "SlotUp", [this](std::int16_t sid, std::int32_t pos, std::int32_t station) { OnShipUplevel(sid, pos, station); }));
  on(EGameEvent::E_Player_Crystal_Change, Listener<std::int32_t>(this, "Crystal", [this](std::int32_t c) { RefreshCrystalLine(c); }));
}

// The list of stations is supplied from outside through this hook. While it is not set, the arrows
// do nothing and alignShipIndex leaves the index alone.
CORVANE_HOOK_SLOT("Equip_Model", colonizeFactoryStations, Equip_Model::colonizeFactoryStations);
