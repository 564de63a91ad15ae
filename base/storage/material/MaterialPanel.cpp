/*
 * Fills the warehouse's material tab from the player's held materials and keeps it current while
 * it is shown. RefreshMaterialList sorts the held entries and stores their row ids by page in
 * MaterailTempDic, ShowMaterialPage turns those ids into live entries in the grid cells, and a
 * selection in the grid leads through OnSelectMaterial to the info block. The pages must be built
 * before one is shown, since Refresh alone only shows page 1 of what is there. Game events reach
 * the model through subscriptions that ShowTab makes and HideTab drops.
 */
#include "base/storage/material/MaterialPanel.h"

#include <algorithm>
#include <tuple>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ConfigTexts.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerServices.h"

namespace {

// Looks the row id up at the moment of drawing, so a material that has left the dictionary since
// the pages were built gives nullptr and its cell gets no material.
std::shared_ptr<Props> heldMaterial(std::int16_t sid) {
  Player* p = Player::player.get();
  if (!p || !p->PropDic()) return nullptr;
  const auto it = p->PropDic()->find(sid);
  return it != p->PropDic()->end() ? it->second : nullptr;
}

std::int32_t militaryPoints() {
  const Player* p = Player::player.get();
  return p ? p->MilitaryIntegral() : 0;
}

// The equipment rows the material serves; a list that does not parse is logged and serves none.
std::vector<std::int32_t> servedRows(const Props& material) {
  // An empty text means no rows and is not parsed, so it causes no warning.
  if (material.equipments.empty()) return {};
  try {
    return config_texts::Ints(material.equipments, ConfigTextSource{"Props", material.sid, "equipments"});
  } catch (const ConfigTextError& error) {
    plat::log::warning(error.what());
    return {};
  }
}

}  // namespace

MaterialPanel_Model::MaterialPanel_Model(MaterialPanel& view) : m_view(view) {
  // selection_ is a member, so this handler lasts as long as the model, unlike subscriptions_,
  // which last only while the tab is shown.
  selection_ = grid.List.onSelectionChanged([this] { OnSelectMaterial(); });
  registerCollection("MaterialList", grid.List);
  registerCollection("CanUpgradeList", CanUpgradeList);
  registerProperty("Name", NameProperty);
  registerProperty("Describe", DescribeProperty);
  registerProperty("Page", PageProperty);
  registerProperty("HasNextPage", HasNextPageProperty);
  registerProperty("IsShowInfo", IsShowInfoProperty);
  registerProperty("HaveJF", HaveJFProperty);
  registerCommand("NextPage", [this] { NextPage(); });
  registerCommand("Sort", [this] { Sort(); });
  registerCommand("ResolveProp", [this] { ResolveProp(); });
  registerCommand("BuyMaterials", [this] { BuyMaterials(); });
}

void MaterialPanel_Model::ShowTab(const Corvane::UI::UIArgs&) {
  using E = EGameEvent;
  // Dropping the old subscriptions first keeps a second ShowTab without a HideTab between from
  // handling each event twice.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_EQUIP_STRENGTH_RSP, Listener<std::int32_t, std::int8_t, std::shared_ptr<Equipment>>(
                                   this, "strengthened",
                                   [this](const std::int32_t&, const std::int8_t&, const std::shared_ptr<Equipment>&) {
                                     Redraw();
                                   })));
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_BUY_MATERIAL_RSP, Listener<std::int16_t>(this, "bought", [this](const std::int16_t&) { Redraw(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_Props_Resolve_RSP, Listener<std::int16_t, std::int32_t>(this, "resolved", [this](const std::int16_t&, const std::int32_t&) {
        // A resolve takes the tab back to page 1, whereas the strengthen and buy replies go
        // through Redraw and keep page and selection.
        RefreshMaterialList();
        Refresh();
      })));
  subscriptions_.emplace_back(Messenger::AddListener(
      E::E_MilitaryIntegralChange, Listener<>(this, "points", [this] { HaveJFProperty.set(militaryPoints()); })));
  RefreshMaterialList();
  Refresh();
}

void MaterialPanel_Model::HideTab(bool clearNew) {
  if (clearNew) CloseNew();
  subscriptions_.clear();
}

void MaterialPanel_Model::RefreshMaterialList() {
  MaterailTempDic.clear();
  Player* p = Player::player.get();
  const auto& held = p ? p->PropDic() : nullptr;
  if (!held || held->empty()) {
    // The dictionary is empty at this point, which ShowMaterialPage also reads as the sign that
    // there is no page to show.
    ShowNoStoragePage(PageProperty, HasNextPageProperty, IsShowInfoProperty);
    if (auto first = cellAt(0)) first->SetMaterial(nullptr);
    return;
  }
  std::vector<const Props*> sorted;
  sorted.reserve(held->size());
  for (const auto& [sid, material] : *held) {
    if (material) sorted.push_back(material.get());
  }
  // The row id settles equal sortid values, so the order does not depend on that of the
  // dictionary: (2, 7) comes before (2, 9), and both before (3, 1).
  std::stable_sort(sorted.begin(), sorted.end(), [](const Props* a, const Props* b) {
    return std::make_tuple(a->sortid, a->sid) < std::make_tuple(b->sortid, b->sid);
  });
  totalMaterailPage = StoragePageCount(held->size());
  // operator[] creates each page's entry, so a page that gets no material still exists as an empty
  // list.
  for (std::int32_t page = 1; page <= totalMaterailPage; ++page) MaterailTempDic[page].reserve(MGridNum);
  std::size_t placed = 0;
  for (const Props* material : sorted) {
    if (material->number() < 1) continue;
    // placed counts only what went onto a page, so skipped entries leave no gaps: the 29th
    // material (placed 28) goes to page 1, the 30th (placed 29) to page 2.
    MaterailTempDic[static_cast<std::int32_t>(placed / MGridNum) + 1].push_back(material->sid);
    ++placed;
  }
}

void MaterialPanel_Model::ShowMaterialPage(std::int32_t page) {
  if (MaterailTempDic.empty()) return ShowNoStoragePage(PageProperty, HasNextPageProperty, IsShowInfoProperty);
  curMaterailPageIndex = std::clamp(page, 1, totalMaterailPage);
  ShowStoragePage(curMaterailPageIndex, totalMaterailPage, PageProperty, HasNextPageProperty);
  const std::vector<std::int16_t>& sids = MaterailTempDic[curMaterailPageIndex];
  for (int i = 0; i < MGridNum; ++i) {
    const auto cell = cellAt(i);
    if (!cell) continue;
    // Cells past the end of the page's list get nullptr, which removes what the page before had
    // put there: with 35 placed, page 2 fills cells 0 to 5 and empties 6 to 28.
    cell->SetMaterial(static_cast<std::size_t>(i) < sids.size() ? heldMaterial(sids[static_cast<std::size_t>(i)]) : nullptr);
  }
  SetSelectMaterial(0);
}

// A missing or empty cell only hides the info block. Otherwise the item is just selected here, and
// OnSelectMaterial fills the info when the list reports the change.
void MaterialPanel_Model::SetSelectMaterial(int index) {
  const auto cell = cellAt(index);
  if (!cell || !cell->mMaterial) {
    IsShowInfoProperty.set(false);
    return;
  }
  grid.List.SelectItem(index);
}

void MaterialPanel_Model::OnSelectMaterial() {
  if (const auto cell = grid.takeSelection([](const MaterialButton& c) { return c.mMaterial != nullptr; })) {
    RefreshMaterialInfo(cell->mMaterial);
  }
}

void MaterialPanel_Model::RefreshMaterialInfo(const std::shared_ptr<Props>& material) {
  IsShowInfoProperty.set(true);
  HaveJFProperty.set(militaryPoints());
  if (!material) {
    NameProperty.set("No Material");
    DescribeProperty.set(std::string());
    return;
  }
  NameProperty.set(material->name.empty() ? std::string("NORMAL EQUIPMENT") : localizedKey(material->name));
  DescribeProperty.set(localizedKey(material->tips));
  // Items are refreshed in place and the list grows or shrinks only at its end: going from five
  // rows to three refreshes three items and removes two from the back.
  std::size_t filled = 0;
  auto tables = SampleFactoryComponent::Tables();
  for (const std::int32_t id : servedRows(*material)) {
    // The table is keyed by 16-bit ids, so an id out of range is skipped before the cast, which
    // would turn 65537 into row 1.
    if (id < INT16_MIN || id > INT16_MAX) continue;
    const auto row = tables ? tables->equipmentSample.get(static_cast<std::int16_t>(id)) : nullptr;
    if (!row) continue;
    if (filled < CanUpgradeList.size()) {
      CanUpgradeList.at(filled)->Refresh(*row);
    } else {
      CanUpgradeList.add(std::make_shared<CanUpgradeItem>(*row));
    }
    ++filled;
  }
  while (CanUpgradeList.size() > filled) CanUpgradeList.removeAt(CanUpgradeList.size() - 1);
}

void MaterialPanel_Model::CloseNew() {
  grid.clearNewMarks([](const MaterialButton& cell) { return cell.mMaterial; });
}

// The sort order is fixed, so this builds the pages from the current holdings and returns to page
// 1.
void MaterialPanel_Model::Sort() {
  RefreshMaterialList();
  Refresh();
}

void MaterialPanel_Model::Redraw() {
  const auto last = grid.last();
  // The id is copied before the rebuild, because ShowMaterialPage puts other materials into the
  // cells and selects cell 0. The value 0 stands for no selection.
  const std::int16_t kept = last && last->mMaterial ? last->mMaterial->sid : std::int16_t{0};
  RefreshMaterialList();
  ShowMaterialPage(curMaterailPageIndex);
  if (kept == 0) return;
  // Only the page now shown is searched; a material that moved to another page or ran out leaves
  // the selection ShowMaterialPage made.
  for (int i = 0; i < MGridNum; ++i) {
    const auto cell = cellAt(i);
    if (cell && cell->mMaterial && cell->mMaterial->sid == kept) return SetSelectMaterial(i);
  }
}

void MaterialPanel_Model::ResolveProp() {
  const auto cell = selectedCell();
  if (!cell || !cell->mMaterial || !m_view.propResolveView) return;
  // The list must hold exactly this one argument, or the pop-up would keep the material it had
  // before.
  m_view.propResolveView->show({cell->mMaterial});
}

void MaterialPanel_Model::BuyMaterials() {
  // An empty list opens the shop at its first level and does not set needBack.
  if (m_view.ShopPanel) m_view.ShopPanel->show({});
}

void MaterialPanel::Awake() {
  model = std::make_shared<MaterialPanel_Model>(*this);
  initContext(model);
  plat::GameObject& root = gameObject();
  plat::GameObject* shop = root.FindChild("ShopPanel");
  plat::GameObject* resolve = root.FindChild("MaterialResolve");
  // A missing child leaves the reference empty, so each use tests it first.
  ShopPanel = plat::Ref<ShopPanel_View>(shop ? shop->GetComponent<ShopPanel_View>() : nullptr);
  propResolveView = plat::Ref<PropsResolve_View>(resolve ? resolve->GetComponent<PropsResolve_View>() : nullptr);
}

void MaterialPanel::ShowMySelf(const Corvane::UI::UIArgs& args) {
  if (!CanShow()) return;
  // Set on showing and used up on hiding, so the new marks are cleared once for each showing.
  ShowNew = true;
  model->ShowTab(args);
  if ((args.size() == 1 || args.size() == 2) && ShopPanel) ShopPanel->show(args);
}

void MaterialPanel::HideMySelf() {
  if (!CanHide()) return;
  model->HideTab(ShowNew);
  ShowNew = false;
  if (ShopPanel) ShopPanel->hide();
  if (propResolveView) propResolveView->hide();
}
