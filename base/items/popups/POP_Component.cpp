/*
 * Shows the player's components and keeps track of which one the make panel describes. The view's
 * show hands the warehouse cells to Fill, which copies them into cells of its own and selects one.
 * Each selection passes through SelectCell, which moves the toggle and refreshes the unlock and
 * need lists from the selected item. Showing and hiding add and remove the model's listeners as a
 * pair.
 */
#include "base/items/popups/POP_Component.h"

#include "platform/core/GameObject.h"

namespace {

// A component cell with what the warehouse cell shows; the icon only for listed cells.
std::shared_ptr<EquipComponentButton> componentOfCell(const EquipStorageButton& source, bool withIcon) {
  auto cell = std::make_shared<EquipComponentButton>();
  cell->PosIconProperty.set(source.PosIconProperty.get());
  if (withIcon) cell->IconProperty.set(source.Icon());
  cell->LevelProperty.set(source.LevelProperty.get());
  cell->uid = source.uid;
  // The equipment is shared with the warehouse cell; the toggle state belongs to the new cell
  // alone.
  cell->myEquipment = source.myEquipment;
  return cell;
}

}  // namespace

Componet_Model::Componet_Model(plat::Ref<POP_Component> view) : m_view(std::move(view)) {
  registerCollection("ComponentEquipList", ComponentEquipList);
  registerProperty("ComponentIcon", ComponentIconProperty);
  registerProperty("ComponentName", ComponentNameProperty);
  registerProperty("RedMapCount", RedMapCountProperty);
  registerProperty("RedMapSchedulePercent", RedMapSchedulePercentProperty);
  registerProperty("isMax", isMaxProperty);
  registerProperty("ChooseIndex", ChooseIndexProperty);
  registerCommand("OnSelectProduceEquip", [this] { OnSelectProduceEquip(); });
}

void Componet_Model::Fill(const Cells& cells, const Cell& selected) {
  ComponentEquipList.clear();
  for (const Cell& source : cells) {
    // Empty cells and items with a uid of 0 or below, which are not listed, are filtered out here.
    if (!source || !source->myEquipment || source->myEquipment->UID <= 0) continue;
    ComponentEquipList.add(componentOfCell(*source, true));
  }
  if (selected && selected->myEquipment) {
    // This copy is separate from the list, so the initial selection has no index in
    // ComponentEquipList until the player picks a listed cell.
    SelectCell(componentOfCell(*selected, false));
    ComponentIconProperty.set(selected->myEquipment->path);
    ComponentNameProperty.set(selected->myEquipment->ShowName());
  }
  RedMapCountProperty.set("50/100");
  RedMapSchedulePercentProperty.set(0.9f);
}

void Componet_Model::SelectCell(const std::shared_ptr<EquipComponentButton>& cell) {
  if (!cell) return;
  // The old toggle is cleared before the new one is set, so choosing the same cell again leaves it
  // on.
  if (lastProduceSelected) lastProduceSelected->ToggleProperty.set(false);
  lastProduceSelected = cell;
  cell->ToggleProperty.set(true);
  RefreshSelected();
}

void Componet_Model::OnSelectProduceEquip() {
  const int index = ComponentEquipList.selectedIndex();
  // The index is checked at both ends before the cast, since a negative one would become a huge
  // size_t.
  if (index >= 0 && static_cast<std::size_t>(index) < ComponentEquipList.size()) {
    SelectCell(ComponentEquipList.at(static_cast<std::size_t>(index)));
  }
}

void Componet_Model::RefreshSelected() {
  const Equipment* item = selectedRow();
  if (!item) return;
  RefreshUnLockList(*item);
  RefreshNeedList(*item);
}

void Componet_Model::GetMaterial() {
  const Equipment* item = selectedRow();
  if (!item) return;
  // An item with no next row opens no guide.
  if (std::shared_ptr<const Equipment> next = item->m_nextEquip()) ShowMaterialWays(*next);
}

plat::Ref<plat::GameObject> Componet_Model::makeButton() const { return m_view ? m_view->proBtn : plat::Ref<plat::GameObject>(); }

void Componet_Model::close() {
  if (m_view) m_view->ExitPage();
}

void POP_Component::Awake() {
  proBtn = plat::Ref<plat::GameObject>(gameObject().FindChild("ProducePanel/ProduceButton"));
  m_model = std::make_shared<Componet_Model>(plat::Ref<POP_Component>(this));
  initContext(m_model);
}

void POP_Component::show(const Corvane::UI::UIArgs& args) {
  m_model->AddListener();
  const auto* cells = Corvane::UI::ArgAt<Componet_Model::Cells>(args, 0);
  const auto* selected = Corvane::UI::ArgAt<Componet_Model::Cell>(args, 1);
  // A missing list or selection becomes an empty list or null, which Fill accepts.
  m_model->Fill(cells ? *cells : Componet_Model::Cells{}, selected ? *selected : nullptr);
  UIInterface::show({});
}

void POP_Component::hide() {
  // ExitPage also comes through here, so listeners are removed before the object is destroyed.
  m_model->RemoveListener();
  m_model->ComponentEquipList.clear();
  UIInterface::hide();
}

