/*
 * Fills the make pop-up's list with one cell per equipment line and keeps the shown attribute and
 * needs in step with the selected cell. InitProduceList picks the rows and Select moves the list's
 * selection, whose callback runs OnSelected; that records the cell whose item selectedRow hands to
 * the base model. The view builds the model in Awake, and show attaches the listeners and fills
 * the list again. hide undoes both, releasing the selected cell and the list's cells.
 */
#include "base/items/popups/POP_EquipPro.h"

#include <algorithm>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"

namespace {

bool isRemovedLine(std::uint8_t line) {
  return line == EquipPro_Model::removeTypeone || line == EquipPro_Model::removeTypetwo ||
         line == EquipPro_Model::removeTypethree;
}

// Gives null while there are no tables; selectedRow and the level-up listener both allow for a
// cell without an item.
std::shared_ptr<Equipment> freshCopy(std::int16_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  return tables ? tables->equipmentSample.getInstance(sid) : nullptr;
}

}  // namespace

EquipPro_Model::EquipPro_Model(plat::Ref<POP_EquipPro> view) : m_view(std::move(view)) {
  registerCollection("ProduceEquipList", ProduceEquipList);
  registerProperty("isMax", isMaxProperty);
  // A tapped cell selects through the list; the toggles and needs follow the selection.
  selection_ = ProduceEquipList.onSelectionChanged([this] { OnSelected(); });
  // Runs after the subscription above, because its Select(0) reaches OnSelected only through that
  // callback.
  InitProduceList();
}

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
  // With equal sizes the cells are kept and only given new items; a list emptied by hide gets new
  // cells instead.
  const bool rebind = ProduceEquipList.size() == equipTemp.size();
  for (std::size_t i = 0; i < equipTemp.size(); ++i) {
    if (rebind) {
      ProduceEquipList.at(i)->SetEquipment(freshCopy(equipTemp[i].second));
    } else {
      auto cell = std::make_shared<EquipStorageButton>();
      cell->SetEquipment(freshCopy(equipTemp[i].second));
      ProduceEquipList.add(cell);
    }
  }
  Select(0);
}

void EquipPro_Model::Select(std::size_t index) {
  if (index >= ProduceEquipList.size()) return;
  ProduceEquipList.SelectItem(static_cast<int>(index));
}

void EquipPro_Model::OnSelected() {
  const int index = ProduceEquipList.selectedIndex();
  // An index outside the list leaves the previous cell toggled and current.
  if (index < 0 || static_cast<std::size_t>(index) >= ProduceEquipList.size()) return;
  // The old cell is cleared before the new one is set, so selecting the same cell again leaves it
  // toggled on.
  if (_lastProduceSelected) _lastProduceSelected->Toggle(false);
  _lastProduceSelected = ProduceEquipList.at(static_cast<std::size_t>(index));
  _lastProduceSelected->Toggle(true);
  RefreshSelected();
}

void EquipPro_Model::RefreshSelected() {
  const Equipment* row = selectedRow();
  if (!row) return;
  RefreshUnLockList(*row);
  RefreshNeedList(*row);
}

// The pointer is borrowed from the selected cell's item and is for immediate use, since a station
// level-up gives the cells new items.
const Equipment* EquipPro_Model::selectedRow() const {
  return _lastProduceSelected ? _lastProduceSelected->myEquipment.get() : nullptr;
}

plat::Ref<plat::GameObject> EquipPro_Model::makeButton() const { return m_view ? m_view->proBtn : plat::Ref<plat::GameObject>(); }

void EquipPro_Model::GetMaterial() {
  if (const Equipment* row = selectedRow()) ShowMaterialWays(*row);
}

void EquipPro_Model::close() {
  if (m_view) m_view->ExitPage();
}

void EquipPro_Model::addOwnListeners() {
  listen(EGameEvent::E_Colonize_UpgradeOver, Listener<std::int32_t>(this, "StationUp", [this](std::int32_t) {
           for (std::size_t i = 0; i < ProduceEquipList.size(); ++i) {
             auto cell = ProduceEquipList.at(i);
             if (cell->myEquipment) cell->SetEquipment(freshCopy(cell->myEquipment->sid));
           }
         }));
}

void POP_EquipPro::Awake() {
  // Set before the model is built, because makeButton reads it through the view.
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
  // Released along with the list, so the next showing does not start with a cell of this one as
  // its current selection.
  m_model->_lastProduceSelected.reset();
  m_model->ProduceEquipList.clear();
  UIInterface::hide();
}

