/*
 * Fills the warehouse's buff tab and buys and uses what it shows. RefreshBuffList merges held
 * gear, gear not held and hourglasses into one list and deals it into pages; ShowBuffPage puts one
 * page into the grid's cells, so the list has to be built first. Selecting a cell, by hand or by
 * code, leads to OnSelectBuff, which fills the info area. Replies arrive as events between ShowTab
 * and HideTab and either update one cell in place or rebuild the pages.
 */
#include "base/storage/buff/BuffPanel.h"

#include <algorithm>
#include <tuple>

#include "base/items/EquipStorageManager.h"
#include "base/speedup/HourglassList.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "player/PlayerServices.h"

namespace {

// Orders by sortid and then by sid: (1, 9) comes before (2, 3), and that before (2, 7). Both rows
// are dereferenced, so null rows have to be left out beforehand.
template <class Row>
void sortBySortId(std::vector<std::shared_ptr<const Row>>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return std::make_tuple(a->sortid, a->sid) < std::make_tuple(b->sortid, b->sid);
  });
}

// Null without a player, without a gear table or when the table has no such row id.
std::shared_ptr<const Props> heldGear(std::int16_t sid) {
  Player* p = Player::player.get();
  if (!p || !p->GearDic()) return nullptr;
  const auto it = p->GearDic()->find(sid);
  return it != p->GearDic()->end() ? it->second : nullptr;
}

}  // namespace

BuffPanel_Model::BuffPanel_Model() {
  selection_ = grid.List.onSelectionChanged([this] { OnSelectBuff(); });
  registerCollection("BuffList", grid.List);
  registerProperty("PageType", PageTypeProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Describe", DescribeProperty);
  registerProperty("BuffCost", BuffCostProperty);
  registerProperty("HasThisBuff", HasThisBuffProperty);
  registerProperty("Page", PageProperty);
  registerProperty("HasNextPage", HasNextPageProperty);
  registerProperty("IsShowInfo", IsShowInfoProperty);
  registerCommand("UseBuff", [this] { UseBuff(); });
  registerCommand("BuyBuff", [this] { BuyBuff(); });
  registerCommand("NextPage", [this] { NextPage(); });
  registerCommand("Sort", [this] { Sort(); });
}

void BuffPanel_Model::ShowTab(const Corvane::UI::UIArgs& args) {
  using E = EGameEvent;
  subscriptions_.clear();
  subscriptions_.emplace_back(
      Messenger::AddListener(E::E_USE_PROPERTY_RSP, Listener<>(this, "used", [this] { OnUsed(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_STOREAGE_BUY_BUFF_RSP, Listener<std::int16_t>(this, "bought", [this](const std::int16_t& sid) { OnBought(sid); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_Refresh_TimeHourglass, Listener<>(this, "hourglasses", [this] { OnHourglassesRefreshed(); })));
  RefreshBuffList();
  Refresh();
  if (args.size() < 2) return;
  const std::optional<std::int32_t> sid = UidArgument(args, 1);
  // The range is checked before the value is narrowed to 16 bits; 70000 would otherwise turn into
  // 4464 and could pick a wrong hourglass. The search goes through the pages, so they are rebuilt
  // above first.
  if (sid && *sid >= 0 && *sid <= INT16_MAX) SetSelectedTimeHourBySid(static_cast<std::int16_t>(*sid));
}

void BuffPanel_Model::HideTab(bool) { subscriptions_.clear(); }

void BuffPanel_Model::RefreshBuffList() {
  buffTempDic.clear();
  Player* p = Player::player.get();
  std::vector<std::shared_ptr<const Props>> held, catalogue;
  if (p && p->GearDic()) {
    for (const auto& [sid, record] : *p->GearDic()) {
      if (record) held.push_back(record);
    }
  }
  if (auto tables = SampleFactoryComponent::Tables()) {
    for (std::size_t i = 0; i < tables->propsSample.Count(); ++i) {
      auto row = tables->propsSample.Item(i);
      if (!row || row->type != 2 || !dynamic_cast<const Gear*>(row.get())) continue;
      // Gear in the player's table is already in the held list through the player's own record;
      // without this test it would appear twice.
      if (p && p->GearDic() && p->GearDic()->count(row->sid)) continue;
      catalogue.push_back(row);
    }
  }
  sortBySortId(held);
  sortBySortId(catalogue);
  std::vector<std::shared_ptr<const TimeHourglass>> hourglasses;
  if (p) {
    for (const auto& h : p->TimeHourglassList()) {
      if (h) hourglasses.push_back(h);
    }
  }
  sortBySortId(hourglasses);

  std::vector<Entry> all;
  all.reserve(held.size() + catalogue.size() + hourglasses.size());
  for (auto& g : held) all.push_back({std::move(g), nullptr});
  for (auto& g : catalogue) all.push_back({std::move(g), nullptr});
  // Taken before the hourglasses are added, so it counts gear only, held and not held.
  buffCount = static_cast<std::int32_t>(all.size());
  for (auto& h : hourglasses) all.push_back({nullptr, std::move(h)});
  totalBuffPage = StoragePageCount(all.size());
  for (std::int32_t page = 1; page <= totalBuffPage; ++page) buffTempDic[page].reserve(BGridNum);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Has to agree with StoragePageCount, which counts by 29: index 28 goes to page 1, index 29 to
    // page 2 and index 58 to page 3.
    buffTempDic[static_cast<std::int32_t>(i / BGridNum) + 1].push_back(std::move(all[i]));
  }
}

void BuffPanel_Model::ShowBuffPage(std::int32_t page) {
  if (buffTempDic.empty()) return ShowNoStoragePage(PageProperty, HasNextPageProperty, IsShowInfoProperty);
  // Lets callers pass a page that has gone since: page 3 of 2 shows page 2. The test above makes
  // sure there is at least one page, which clamp needs for a valid range.
  curBuffPageIndex = std::clamp(page, 1, totalBuffPage);
  ShowStoragePage(curBuffPageIndex, totalBuffPage, PageProperty, HasNextPageProperty);
  const std::vector<Entry>& entries = buffTempDic[curBuffPageIndex];
  for (int i = 0; i < BGridNum; ++i) {
    const auto cell = cellAt(i);
    if (!cell) continue;
    if (static_cast<std::size_t>(i) >= entries.size()) {
      // The cells are reused from page to page, so those past the last entry must be emptied or
      // they would keep the earlier page's items.
      cell->SetBuff(nullptr);
      continue;
    }
    const Entry& entry = entries[static_cast<std::size_t>(i)];
    if (entry.hourglass) {
      cell->SetHourglass(entry.hourglass);
    } else {
      cell->SetBuff(entry.gear);
    }
  }
  IsShowInfoProperty.set(true);
  // Comes after the cells are filled, because the selection reads its item from the cell.
  SetSelectedBuff(0);
}

void BuffPanel_Model::SetSelectedBuff(int index) {
  const auto cell = cellAt(index);
  if (!cell) return;
  // An empty cell is not selected at all; only the info area changes to its text for no item.
  if (!cell->HasItem()) {
    RefreshBuffInfo(nullptr);
    return;
  }
  grid.List.SelectItem(index);
}

void BuffPanel_Model::OnSelectBuff() {
  // An empty cell gives the selection back to the last one and yields null, so the info is not
  // refilled from it.
  const auto cell = grid.takeSelection([](const BuffStorageButton& c) { return c.HasItem(); });
  if (!cell) return;
  if (cell->PageType() == BuffStorageButton::Type_TimeHourglass) {
    RefreshGlassInfo(cell->m_timeHourglass);
  } else {
    RefreshBuffInfo(cell->prop);
  }
}

void BuffPanel_Model::SetSelectedTimeHourBySid(std::int16_t sid) {
  for (const auto& [page, entries] : buffTempDic) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].hourglass || entries[i].hourglass->sid != sid) continue;
      // The page changes only when needed, and before the selection, since ShowBuffPage selects
      // its own first cell. It adds no page to the map, so the loop's references stay valid.
      if (page != curBuffPageIndex) ShowBuffPage(page);
      SetSelectedBuff(static_cast<int>(i));
      return;
    }
  }
  // No hourglass has this id: the page shown stays, and its first cell is selected if it holds an
  // hourglass; otherwise the hourglass info is emptied.
  const auto first = cellAt(0);
  if (!first || !first->m_timeHourglass) {
    RefreshGlassInfo(nullptr);
    return;
  }
  SetSelectedBuff(0);
}

std::string BuffPanel_Model::PriceText(std::int32_t price) {
  const Player* p = Player::player.get();
  // Holding exactly the price is enough; without a player the price is shown as out of reach.
  const bool short_ = !p || p->Coin() < price;
  return plat::text::Format(short_ ? "[C74242]X{0:N0}[-]" : "[DCDCDC]X{0:N0}[-]", price);
}

void BuffPanel_Model::RefreshBuffInfo(const std::shared_ptr<const Props>& gear) {
  PageTypeProperty.set(BuffStorageButton::Type_Buff);
  if (!gear) {
    NameProperty.set("No Buff");
    DescribeProperty.set(std::string());
    return;
  }
  NameProperty.set(localizedKey(gear->name));
  DescribeProperty.set(localizedKey(gear->tips));
  HasThisBuffProperty.set(gear->number() > 0);
  BuffCostProperty.set(PriceText(GearCoinCost(*gear)));
}

void BuffPanel_Model::RefreshGlassInfo(const std::shared_ptr<const TimeHourglass>& hourglass) {
  PageTypeProperty.set(BuffStorageButton::Type_TimeHourglass);
  if (!hourglass) {
    NameProperty.set(std::string());
    DescribeProperty.set(std::string());
    return;
  }
  NameProperty.set(localizedKey(hourglass->name));
  DescribeProperty.set(localizedKey(hourglass->tips));
  BuffCostProperty.set(PriceText(hourglass->cost));
}

void BuffPanel_Model::UseBuff() {
  const auto cell = selectedCell();
  // Hourglasses have no use action here, so only a cell of the buff type passes.
  if (!cell || !cell->prop || cell->PageType() != BuffStorageButton::Type_Buff) return;
  // Sends nothing when none is held.
  EquipStorageManager::SendUseBuff(cell->prop->sid);
}

void BuffPanel_Model::BuyBuff() {
  const auto cell = selectedCell();
  if (!cell || !cell->HasItem()) return;
  // Ends here when the check fails, before the effect plays and the request goes out.
  if (!Player::CheckPlayerRes(PlayerResType::Coin, cell->coinCost)) return;
  cell->PlayEffect("Eff_Equip_Produce");
  BuffPanel* view = m_view.get();
  // Stays empty without a view; the purchase is sent all the same.
  plat::Ref<plat::GameObject> anchor;
  if (cell->PageType() == BuffStorageButton::Type_Buff && cell->prop) {
    EquipStorageManager::SendBuyBuff(cell->prop->sid);
    if (view) anchor = view->BuffBuyBtn;
  } else if (cell->PageType() == BuffStorageButton::Type_TimeHourglass && cell->m_timeHourglass) {
    EquipStorageManager::SendBuyTimeHourglass(cell->m_timeHourglass->sid);
    if (view) anchor = view->timeHourglassBtn;
  } else {
    return;
  }
  PlayFinishNowEffect(anchor);
}

void BuffPanel::Awake() {
  // Has to come first, as m_model is used right after it.
  UnitTabView::Awake();
  m_model->m_view = plat::Ref<BuffPanel>(*this);
  plat::GameObject& root = gameObject();
  // The info area stands in the tab's content, which shows with the tab.
  BuffBuyBtn = plat::Ref<plat::GameObject>(root.FindChild("Content/Info/Buff/Buy"));
  timeHourglassBtn = plat::Ref<plat::GameObject>(root.FindChild("Content/Info/TimeHourglass/Buy"));
}

// Rebuilding is what sorts: cells updated in place after a purchase or a use get their proper
// position here.
void BuffPanel_Model::Sort() {
  RefreshBuffList();
  ShowBuffPage(1);
}

void BuffPanel_Model::OnUsed() {
  const auto cell = selectedCell();
  if (!cell) return;
  cell->PlayEffect("Eff_BUF_use");
  if (!cell->prop) return;
  if (auto held = heldGear(cell->prop->sid)) {
    // Some are left, so the cell takes the new record in place, and the page and the selection
    // stay as they are.
    cell->SetBuff(held);
    RefreshBuffInfo(cell->prop);
    return;
  }
  // The last one went: the item moves to the part not held.
  RefreshBuffList();
  // The rebuilt list may have fewer pages; ShowBuffPage limits the old page number to them.
  ShowBuffPage(curBuffPageIndex);
}

void BuffPanel_Model::OnBought(std::int16_t sid) {
  // The cell showing the bought row id, wherever the selection is now.
  for (int i = 0; i < BGridNum; ++i) {
    const auto cell = cellAt(i);
    if (!cell || !cell->prop || cell->prop->sid != sid) continue;
    auto held = heldGear(sid);
    // Gear that was not held before now has a record of the player's, which replaces the table row
    // in the cell. Without such a record the cell is set again from what it shows.
    cell->SetBuff(held ? held : cell->prop);
    // The info area belongs to the last selected cell, so a purchase in another cell must not
    // overwrite it.
    if (cell == grid.last()) RefreshBuffInfo(cell->prop);
    return;
  }
}

void BuffPanel_Model::OnHourglassesRefreshed() {
  const auto last = grid.last();
  // The id and the type are copied before the rebuild, because the same cell object is refilled
  // with another item by ShowBuffPage.
  const std::int16_t kept = last ? last->sid() : 0;
  const std::int32_t keptType = last ? last->PageType() : 0;
  RefreshBuffList();
  ShowBuffPage(curBuffPageIndex);
  // ShowBuffPage has selected the first cell; a selected hourglass is looked up again by its id,
  // on whichever page it is now, while selected gear is not restored.
  if (keptType == BuffStorageButton::Type_TimeHourglass) SetSelectedTimeHourBySid(kept);
}
