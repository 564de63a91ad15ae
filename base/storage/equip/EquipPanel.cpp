/*
 * Lists the player's equipment page by page and keeps the info area in step with the selected
 * cell. RefreshEquipList sorts the held pieces and stores only their uids, ShowEquipPage looks
 * each uid up again to fill the cells, and a selection change runs OnSelectEquip, which fills the
 * info texts. Replies for made and decomposed pieces take the same path, while a strengthened
 * piece is updated in its cell. After the held pieces change, the list must be rebuilt before a
 * page is drawn, because drawing relies on the stored uids.
 */
#include "base/storage/equip/EquipPanel.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "base/items/EquipManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

// Played at the cell of a piece made or strengthened.
constexpr std::string_view kMadeEffect = "Eff_Equip_Produce";

std::shared_ptr<Equipment> heldPiece(std::int32_t uid) {
  Player* p = Player::player.get();
  return p ? p->GetEquipment(uid) : nullptr;
}

}  // namespace

EquipPanel_Model::EquipPanel_Model() {
  selection_ = grid.List.onSelectionChanged([this] { OnSelectEquip(); });
  registerCollection("EquipList", grid.List);
  registerProperty("Page", PageProperty);
  registerProperty("HasNextPage", HasNextPageProperty);
  registerProperty("IsShowInfo", IsShowInfoProperty);
  registerProperty("Name", NameProperty);
  registerProperty("DescribeIcon", DescribeIconProperty);
  registerProperty("DescribeName", DescribeNameProperty);
  registerProperty("DescribeValue", DescribeValueProperty);
  registerProperty("isMax", isMaxProperty);
  registerCommand("NextPage", [this] { NextPage(); });
  registerCommand("Sort", [this] { Sort(); });
  registerCommand("OpenUpDetailPanel", [this] { OpenUpDetailPanel(); });
  registerCommand("InstallEquipment", [this] { InstallEquipment(); });
  registerCommand("OpenDecomposePanel", [this] { OpenDecomposePanel(); });
}

void EquipPanel_Model::ShowTab(const Corvane::UI::UIArgs&) {
  using E = EGameEvent;
  // Dropping the old subscriptions first keeps a second ShowTab, with no HideTab between, from
  // handling each reply twice.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_EQUIP_MAKE_RSP, Listener<std::int32_t>(this, "made", [this](const std::int32_t& uid) { OnMade(uid); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_EQUIP_STRENGTH_RSP,
      Listener<std::int32_t, std::int8_t, std::shared_ptr<Equipment>>(
          this, "strengthened",
          [this](const std::int32_t& uid, const std::int8_t&, const std::shared_ptr<Equipment>&) {
            OnStrengthened(uid);
          })));
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_EQUIP_DECOMPOSE, Listener<std::int32_t>(this, "decomposed", [this](const std::int32_t&) { OnDecomposed(); })));
  ClearEquipPage();
  RefreshEquipList();
  Refresh();
  // ShowEquipPage only restores an earlier selection, and HideTab forgets that one, so a newly
  // shown tab has to select its first cell itself.
  SetSelectEquip(0);
}

void EquipPanel_Model::HideTab(bool clearNew) {
  if (clearNew) CloseNew();
  subscriptions_.clear();
  grid.last(nullptr);
}

bool EquipPanel_Model::SortByID(const Equipment& a, const Equipment& b) {
  // Negating the level puts high levels first: 12 becomes -12 and sorts before level 3 as -3.
  // Widening to 64 bits comes before the negation, so it cannot overflow a 32-bit level. The uid
  // settles ties, which keeps the order the same from one rebuild to the next.
  return std::make_tuple(-static_cast<std::int64_t>(a.level), a.type, a.UID) <
         std::make_tuple(-static_cast<std::int64_t>(b.level), b.type, b.UID);
}

void EquipPanel_Model::RefreshEquipList() {
  grid.ensureCells();
  EquipTempDic.clear();
  Player* p = Player::player.get();
  const auto& held = p ? p->EquipDic() : nullptr;
  // The page map stays empty here, and ShowEquipPage takes that as the sign of an empty tab.
  if (!held || held->empty()) return;
  std::vector<const Equipment*> sorted;
  sorted.reserve(held->size());
  for (const auto& [uid, piece] : *held) {
    if (piece) sorted.push_back(piece.get());
  }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Equipment* a, const Equipment* b) { return SortByID(*a, *b); });
  totalEquipPage = StoragePageCount(sorted.size());
  for (std::int32_t page = 1; page <= totalEquipPage; ++page) EquipTempDic[page].reserve(EGridNum);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    // Pages count from 1 and cells from 0: index 28 is the last cell of page 1, index 29 the first
    // of page 2.
    EquipTempDic[static_cast<std::int32_t>(i / EGridNum) + 1].push_back(sorted[i]->UID);
  }
}

void EquipPanel_Model::ShowEquipPage(std::int32_t page) {
  if (EquipTempDic.empty()) {
    ShowNoStoragePage(PageProperty, HasNextPageProperty, IsShowInfoProperty);
    if (auto first = cellAt(0)) first->SetEquipment(nullptr);
    return;
  }
  // The map has entries here, so there is at least one page and the clamp's bounds are in order.
  // Asking for page 4 of 3 shows page 3.
  curEquipPageIndex = std::clamp(page, 1, totalEquipPage);
  ShowStoragePage(curEquipPageIndex, totalEquipPage, PageProperty, HasNextPageProperty);
  const std::vector<std::int32_t>& uids = EquipTempDic[curEquipPageIndex];
  for (int i = 0; i < EGridNum; ++i) {
    const auto cell = cellAt(i);
    if (!cell) continue;
    // Cells past the page's last uid are emptied, so a short last page keeps nothing from the page
    // before. A uid whose lookup gives null empties its cell too.
    cell->SetEquipment(static_cast<std::size_t>(i) < uids.size() ? heldPiece(uids[static_cast<std::size_t>(i)]) : nullptr);
  }
  SetSelectEquip();
}

void EquipPanel_Model::ClearEquipPage() {
  for (int i = 0; i < EGridNum; ++i) {
    if (auto cell = cellAt(i)) cell->SetEquipment(nullptr);
  }
}

void EquipPanel_Model::SetSelectEquip(int index) {
  const auto cell = cellAt(index);
  if (!cell || !cell->myEquipment) return;
  grid.List.SelectItem(index);
}

void EquipPanel_Model::SetSelectEquip() {
  const auto& last = grid.last();
  if (!last) return;
  if (last->myEquipment) {
    // Selection follows the cell's place, not the piece: after a page turn cell 4 stays selected
    // if it shows a piece, and otherwise cell 0 is tried.
    SetSelectEquip(grid.List.indexOf(last.get()));
  } else {
    SetSelectEquip(0);
  }
}

void EquipPanel_Model::OnSelectEquip() {
  if (const auto cell = grid.takeSelection([](const EquipStorageButton& c) { return c.myEquipment != nullptr; })) {
    RefreshEquipInfo(cell->myEquipment);
  }
}

void EquipPanel_Model::RefreshEquipInfo(const std::shared_ptr<Equipment>& piece) {
  if (!piece) {
    IsShowInfoProperty.set(false);
    return;
  }
  IsShowInfoProperty.set(true);
  RefreshDes(*piece);
  NameProperty.set(piece->name.empty() ? std::string("NORMAL EQUIPMENT") : localizedKey(piece->name));
  auto tables = SampleFactoryComponent::Tables();
  // A piece counts as top level when the table has no row for its next sid; without tables the
  // flag is set as well.
  isMaxProperty.set(!tables || !tables->equipmentSample.get(piece->nextSid));
}

void EquipPanel_Model::RefreshDes(const Equipment& piece) {
  DescribeIconProperty.set(plat::text::Format("{0}{1}", "IC_Property_", piece.type));
  if (static_cast<EquipAtrType>(piece.type) != EquipAtrType::Armor_Add) {
    DescribeNameProperty.set(localizedKey(piece.tips2));
    // The larger field decides the form: addValue 120 with percent 0 gives +120, while addValue 0
    // with percent 0.05 is written as a percentage with one decimal.
    DescribeValueProperty.set(piece.addValue > piece.percent ? plat::text::Format("+{0}", piece.addValue)
                                                             : plat::text::Format("+{0}", plat::text::Format("{0:P1}", piece.percent)));
    return;
  }
  DescribeNameProperty.set(localizedKey("DefenseAttributes"));
  try {
    const auto [a, b, c] = piece.SubStringArmorAddValue();
    DescribeValueProperty.set(plat::text::Format("+{0}%/{1}%/{2}%", c * 100.0f, b * 100.0f, a * 100.0f));
  } catch (const ConfigTextError& error) {
    plat::log::warning(error.what());
    // Without this the property would keep the value of the piece selected before.
    DescribeValueProperty.set(std::string());
  }
}

void EquipPanel_Model::CloseNew() {
  grid.clearNewMarks([](const EquipStorageButton& cell) { return cell.myEquipment; });
}

void EquipPanel_Model::Sort() {
  RefreshEquipList();
  ShowEquipPage(1);
}

void EquipPanel_Model::OpenUpDetailPanel() {
  const auto cell = selectedCell();
  if (!cell || !cell->myEquipment) return;
  EquipManager::CreatePOP_EquipUp({cell->myEquipment, PACKAGE, std::int32_t{0}, std::int32_t{0}});
}

void EquipPanel_Model::InstallEquipment() {
  Player* p = Player::player.get();
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!p || !ui) return;
  const auto home = p->getColonizeStationByState(Player::CS_DEFEND_HOME);
  // With no station in the CS_DEFEND_HOME state there is no uid to open the screen with, so the
  // command does nothing.
  if (!home) return;
  ui->Enter(Corvane::UI::UiTag::Equipment, {home->uid});
}

void EquipPanel_Model::OpenDecomposePanel() {
  const auto cell = selectedCell();
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!cell || !cell->myEquipment || !ui) return;
  // The cell's uid and myEquipment name the same piece here, because SetEquipment sets both
  // together.
  ui->Pop_DestroyDialog({Type_Equip, static_cast<std::int16_t>(cell->myEquipment->sid), cell->uid});
}

void EquipPanel_Model::OnMade(std::int32_t uid) {
  const auto piece = heldPiece(uid);
  if (!piece) return;
  RefreshEquipList();
  // Redrawn at once, so the new piece shows without waiting for another page.
  ShowEquipPage(curEquipPageIndex);
  // Must follow ShowEquipPage, whose reselection can fill the info area with another piece; the
  // made piece is written last so that it stays on show.
  RefreshEquipInfo(piece);
  SoundKit::playSound("SE_Produce_Equip");
  for (int i = 0; i < EGridNum; ++i) {
    const auto cell = cellAt(i);
    if (cell && cell->uid == uid) cell->PlayEffect(kMadeEffect);
  }
}

void EquipPanel_Model::OnStrengthened(std::int32_t uid) {
  const auto piece = heldPiece(uid);
  if (!piece) return;
  // The cell of the piece the reply names, wherever the selection is now.
  for (int i = 0; i < EGridNum; ++i) {
    const auto cell = cellAt(i);
    // An emptied cell keeps its old uid, so a match on uid alone could pick a cell that shows
    // nothing.
    if (!cell || !cell->myEquipment || cell->uid != uid) continue;
    // The piece keeps its place on the page even though its level is a sort key; the next
    // RefreshEquipList moves it.
    cell->SetEquipment(piece);
    cell->PlayEffect(kMadeEffect);
    // The info area belongs to the last selected cell, so strengthening a piece in another cell
    // leaves it alone.
    if (cell == grid.last()) RefreshEquipInfo(piece);
  }
}

void EquipPanel_Model::OnDecomposed() {
  // The service has removed the piece the request named; a page that is gone
  // gives way to the last one left.
  const std::int32_t page = curEquipPageIndex;
  RefreshEquipList();
  // If page 3 held only the removed piece, two pages are left and the clamp shows page 2.
  ShowEquipPage(page);
}

void EquipPanel::Clear() {
  if (m_model) m_model->grid.List.clear();
}
