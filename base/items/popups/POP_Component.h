#pragma once
// The components pop-up "POP_Component": a set of the player's equipment items
// and, for the selected one, its attribute, the experience of its next level
// and the price of making one more of its row, with the make command. Shown
// with [the warehouse equipment cells, the selected one of them]; it copies
// what it shows from those cells. The red-grade progress is fixed. Closes on
// the make reply and on a panel switch unless the panel left was the store,
// the expedition or the warehouse. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/equipment/EquipCells.h"
#include "base/items/popups/EquipMakeModel.h"
#include "base/storage/equip/EquipStorageButton.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "base/items/popups/ItemPopupView.h"

class POP_Component;

class Componet_Model : public EquipMakeModel {
 public:
  using Cell = std::shared_ptr<EquipStorageButton>;
  using Cells = std::vector<Cell>;

  explicit Componet_Model(plat::Ref<POP_Component> view);

  plat::Ref<POP_Component> m_view;
  std::shared_ptr<EquipComponentButton> lastProduceSelected;
  plat::bind::ObservableList<EquipComponentButton> ComponentEquipList;
  plat::bind::Property<std::string> ComponentIconProperty;
  plat::bind::Property<std::string> ComponentNameProperty;
  plat::bind::Property<std::string> RedMapCountProperty;
  plat::bind::Property<float> RedMapSchedulePercentProperty{0.0f};
  plat::bind::Property<bool> isMaxProperty{false};
  plat::bind::Property<std::string> ChooseIndexProperty;

  // Lists the cells showing an item with a uid above 0 and selects a cell made
  // from the selected one (not listed), whose name it shows in words.
  void Fill(const Cells& cells, const Cell& selected);
  void SelectCell(const std::shared_ptr<EquipComponentButton>& cell);
  // The list's selected cell becomes the selection.
  void OnSelectProduceEquip();
  void RefreshSelected() override;
  // The guide for the first material of the selected item's next row.
  void GetMaterial() override;

 protected:
  const Equipment* selectedRow() const override {
    return lastProduceSelected ? lastProduceSelected->myEquipment.get() : nullptr;
  }
  plat::Ref<plat::GameObject> makeButton() const override;
  void close() override;
};

class POP_Component : public ItemPopupView {
 public:
  POP_Component() = default;
  POP_Component(const POP_Component& other) : ItemPopupView(other) {}

  std::shared_ptr<Componet_Model> m_model;
  plat::Ref<plat::GameObject> proBtn;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
};
