#include "base/items/popups/POP_EquipPro.h"

#include <algorithm>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"

namespace {

using Corvane::UI::UiTag;

bool isRemovedLine(std::uint8_t line) {
  return line == EquipPro_Model::removeTypeone || line == EquipPro_Model::removeTypetwo ||
         line == EquipPro_Model::removeTypethree;
}

std::shared_ptr<Equipment> freshCopy(std::int16_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  return tables ? tables->equipmentSample.getInstance(sid) : nullptr;
}

}  // namespace

EquipPro_Model::EquipPro_Model(plat::Ref<POP_EquipPro> view) : m_view(std::move(view)) {
  registerCollection("ProduceEquipList", ProduceEquipList);
  registerProperty("isMax", isMaxProperty);
  registerCommand("ProduceEquip", [this] { ProduceEquip(); });
  registerCommand("GetMaterial", [this] { GetMaterial(); });
  registerCommand("NeedCrystalBtn", [this] { NeedCrystalBtn(); });
  registerCommand("CloseDetail", [this] { CloseDetail(); });
  InitProduceList();
}

bool EquipPro_Model::InProduce() const { return MakePending(); }

void EquipPro_Model::InitProduceList() {
  equipTemp.clear();
  auto tables = SampleFactoryComponent::Tables();
  if (tables) {
    for (std::size_t i = 0; i < tables->equipmentSample.Count(); ++i) {
      const auto row = tables->equipmentSample.Item(i);
      if (!row || isRemovedLine(row->uniqueType) || row->equipType == static_cast<std::uint8_t>(EquipType::ET_Ship)) continue;
      const bool known = std::any_of(equipTemp.begin(), equipTemp.end(),
                                     [&row](const auto& line) { return line.first == row->uniqueType; });
      if (!known) equipTemp.emplace_back(row->uniqueType, row->sid);
    }
  }
  const bool rebind = ProduceEquipList.size() == equipTemp.size();
  for (std::size_t i = 0; i < equipTemp.size(); ++i) {
    if (rebind) {
      ProduceEquipList.at(i)->SetEquipment(freshCopy(equipTemp[i].second));
    } else {
      auto cell = std::make_shared<EquipMakeCell>();
      cell->SetEquipment(freshCopy(equipTemp[i].second));
      ProduceEquipList.add(cell);
    }
  }
  Select(0);
}

void EquipPro_Model::Select(std::size_t index) {
  if (index >= ProduceEquipList.size()) return;
  if (_lastProduceSelected) _lastProduceSelected->Toggle(false);
  _lastProduceSelected = ProduceEquipList.at(index);
  _lastProduceSelected->Toggle(true);
  RefreshSelected();
}

void EquipPro_Model::RefreshSelected() {
  const Equipment* row = _lastProduceSelected ? _lastProduceSelected->m_equipment.get() : nullptr;
  if (!row) return;
  RefreshReward(*row, ":+");
  DescribeNameProperty.set(DescribeLine(*row));
  RefreshNeeds(*row);
}

void EquipPro_Model::ProduceEquip() {
  if (!_lastProduceSelected || !_lastProduceSelected->m_equipment || !m_view) return;
  MakeRow(*_lastProduceSelected->m_equipment, m_view->proBtn);
}

void EquipPro_Model::GetMaterial() {
  if (_lastProduceSelected && _lastProduceSelected->m_equipment) ShowMaterialWays(*_lastProduceSelected->m_equipment);
}

void EquipPro_Model::NeedCrystalBtn() {
  if (_lastProduceSelected && _lastProduceSelected->m_equipment) OfferCrystal(*_lastProduceSelected->m_equipment);
}

void EquipPro_Model::CloseDetail() {
  if (m_view) m_view->ExitPage();
}

void EquipPro_Model::AddListener() {
  RemoveListener();
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  on(EGameEvent::E_EQUIP_MAKE_RSP, Listener<std::int32_t>(this, "Made", [this](std::int32_t) { CloseDetail(); }));
  on(EGameEvent::E_Colonize_UpgradeOver, Listener<std::int32_t>(this, "StationUp", [this](std::int32_t) {
       for (std::size_t i = 0; i < ProduceEquipList.size(); ++i) {
         auto cell = ProduceEquipList.at(i);
         if (cell->m_equipment) cell->SetEquipment(freshCopy(cell->m_equipment->sid));
       }
     }));
  on(EGameEvent::E_Player_Crystal_Change, Listener<std::int32_t>(this, "Crystal", [this](std::int32_t) { RefreshSelected(); }));
  on(EGameEvent::E_uiSwitch, Listener<UiTag>(this, "UISwitch", [this](UiTag) {
       if (!KeepsEquipPopupOpenOnSwitch()) CloseDetail();
     }));
}

void POP_EquipPro::Awake() {
  proBtn = plat::Ref<plat::GameObject>(gameObject().FindChild("ProducePanel/ProduceButton"));
  m_model = std::make_shared<EquipPro_Model>(plat::Ref<POP_EquipPro>(this));
  initContext(m_model);
}

void POP_EquipPro::show(const Corvane::UI::UIArgs&) {
  m_model->AddListener();
  m_model->InitProduceList();
  UIInterface::show({});
}

void POP_EquipPro::hide() {
  m_model->RemoveListener();
  m_model->_lastProduceSelected.reset();
  m_model->ProduceEquipList.clear();
  UIInterface::hide();
}

