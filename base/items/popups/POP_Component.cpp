#include "base/items/popups/POP_Component.h"

#include "platform/core/GameObject.h"
#include "ui/shell/UIManager.h"

namespace {
using Corvane::UI::UiTag;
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
  registerCommand("ProduceEquip", [this] { ProduceEquip(); });
  registerCommand("GetMaterial", [this] { GetMaterial(); });
  registerCommand("NeedCrystalBtn", [this] { NeedCrystalBtn(); });
  registerCommand("CloseDetail", [this] { CloseDetail(); });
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
  const Equipment* item = selectedItem();
  if (!item) return;
  RefreshReward(*item, ":+");
  DescribeNameProperty.set(DescribeLine(*item));
  RefreshNeeds(*item);
}

void Componet_Model::ProduceEquip() {
  const Equipment* item = selectedItem();
  if (!item || !m_view) return;
  MakeRow(*item, m_view->proBtn);
}

void Componet_Model::GetMaterial() {
  const Equipment* item = selectedItem();
  if (!item) return;
  if (std::shared_ptr<const Equipment> next = item->m_nextEquip()) ShowMaterialWays(*next);
}

void Componet_Model::NeedCrystalBtn() {
  if (const Equipment* item = selectedItem()) OfferCrystal(*item);
}

void Componet_Model::CloseDetail() {
  if (m_view) m_view->ExitPage();
}

void Componet_Model::AddListener() {
  RemoveListener();
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  on(EGameEvent::E_EQUIP_MAKE_RSP, Listener<std::int32_t>(this, "Made", [this](std::int32_t) { CloseDetail(); }));
  on(EGameEvent::E_Player_Crystal_Change, Listener<std::int32_t>(this, "Crystal", [this](std::int32_t) { RefreshSelected(); }));
  on(EGameEvent::E_uiSwitch, Listener<UiTag>(this, "UISwitch", [this](UiTag) {
       if (!KeepsEquipPopupOpenOnSwitch()) CloseDetail();
     }));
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

