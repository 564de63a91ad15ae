#pragma once
// The make pop-up "POP_EquipPro": one cell for every equipment line that can be
// made (the first non-ship row of each line in table order; lines 125 to 127
// never), the selected row's headline attribute, experience and needs, and the
// make command. Its cells are the warehouse's equipment cells, each showing a
// fresh copy of its row. Closes on the make reply, and on a panel switch unless the
// panel left was the store, the expedition or the warehouse. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/items/popups/EquipMakeModel.h"
#include "base/storage/equip/EquipStorageButton.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "base/items/popups/ItemPopupView.h"

class POP_EquipPro;

class EquipPro_Model : public EquipMakeModel {
 public:
  static constexpr std::uint8_t removeTypeone = 125, removeTypetwo = 126, removeTypethree = 127;

  explicit EquipPro_Model(plat::Ref<POP_EquipPro> view);

  plat::Ref<POP_EquipPro> m_view;
  // Line to the row id offered for it, in table order.
  std::vector<std::pair<std::uint8_t, std::int16_t>> equipTemp;
  std::shared_ptr<EquipStorageButton> _lastProduceSelected;
  plat::bind::ObservableList<EquipStorageButton> ProduceEquipList;
  plat::bind::Property<bool> isMaxProperty{false};
  plat::bind::Subscription selection_;

  // Builds or rebinds the cells, then selects cell 0.
  void InitProduceList();
  // Selects the cell as a tap does.
  void Select(std::size_t index);
  // The selected cell's toggle set, the previous one's cleared, its needs shown.
  void OnSelected();
  void RefreshSelected() override;
  // The guide for the first material of the selected row's own needs.
  void GetMaterial() override;

 protected:
  const Equipment* selectedRow() const override;
  plat::Ref<plat::GameObject> makeButton() const override;
  void close() override;
  // A station level-up changes the cells' lock marks.
  void addOwnListeners() override;
};

class POP_EquipPro : public ItemPopupView {
 public:
  POP_EquipPro() = default;
  POP_EquipPro(const POP_EquipPro& other) : ItemPopupView(other) {}

  std::shared_ptr<EquipPro_Model> m_model;
  plat::Ref<plat::GameObject> proBtn;

  void Awake() override;
  // Arguments ignored.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
};
