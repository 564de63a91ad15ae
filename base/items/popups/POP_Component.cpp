#include "base/items/popups/POP_Component.h"

#include "platform/core/GameObject.h"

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

void Componet_Model::Fill(const Items& items, const std::shared_ptr<Equipment>& selected) {
  ComponentEquipList.clear();
  for (const auto& item : items) {
    if (!item || item->UID <= 0) continue;
    auto cell = std::make_shared<EquipComponentButton>();
    cell->IconProperty.set(item->path);
    cell->SetEquipment(item);
    ComponentEquipList.add(cell);
  }
  if (selected) {
    auto cell = std::make_shared<EquipComponentButton>();
    cell->SetEquipment(selected);
    SelectCell(cell);
    ComponentIconProperty.set(selected->path);
    ComponentNameProperty.set(selected->name);
  }
  RedMapCountProperty.set("50/100");
  RedMapSchedulePercentProperty.set(0.9f);
}

void Componet_Model::SelectCell(const std::shared_ptr<EquipComponentButton>& cell) {
  if (!cell) return;
  if (lastProduceSelected) lastProduceSelected->ToggleProperty.set(false);
  lastProduceSelected = cell;
  cell->ToggleProperty.set(true);
  RefreshSelected();
}

void Componet_Model::OnSelectProduceEquip() {
  const int index = ComponentEquipList.selectedIndex();
  if (index >= 0 && static_cast<std::size_t>(index) < ComponentEquipList.size()) {
    SelectCell(ComponentEquipList.at(static_cast<std::size_t>(index)));
  }
}

void Componet_Model::RefreshSelected() {
  const Equipment* item = selectedRow();
  if (!item) return;
  RefreshReward(*item, ":+");
  DescribeNameProperty.set(DescribeLine(*item));
  RefreshNeeds(*item);
}

void Componet_Model::GetMaterial() {
  const Equipment* item = selectedRow();
  if (!item) return;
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
  const auto* items = Corvane::UI::ArgAt<Componet_Model::Items>(args, 0);
  const auto* selected = Corvane::UI::ArgAt<std::shared_ptr<Equipment>>(args, 1);
  m_model->Fill(items ? *items : Componet_Model::Items{}, selected ? *selected : nullptr);
  UIInterface::show({});
}

void POP_Component::hide() {
  m_model->RemoveListener();
  m_model->ComponentEquipList.clear();
  UIInterface::hide();
}

