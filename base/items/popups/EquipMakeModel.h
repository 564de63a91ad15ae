#pragma once
// What the make and components pop-ups share: one selected row, its make
// command, the crystal offer, and the listeners that close the pop-up on the
// make reply or on a panel switch (unless the panel left was the store, the
// expedition or the warehouse) and refresh the needs on a crystal change.
// Main thread only.
#include <vector>

#include "base/items/popups/EquipNeedsModel.h"
#include "core/Messenger.h"

class EquipMakeModel : public EquipNeedsModel {
 public:
  // The make request of the warehouse service waits.
  bool InProduce() const { return MakePending(); }

  // The description and needs of the selected row.
  virtual void RefreshSelected() = 0;
  // The source guide for the material the pop-up shows.
  virtual void GetMaterial() = 0;
  void ProduceEquip();
  void NeedCrystalBtn();
  void CloseDetail() { close(); }

  void AddListener();
  void RemoveListener() { listeners_.clear(); }

 protected:
  // Registers the four commands.
  EquipMakeModel();

  virtual const Equipment* selectedRow() const = 0;
  virtual plat::Ref<plat::GameObject> makeButton() const = 0;
  virtual void close() = 0;
  // Listeners of one pop-up beyond the shared ones.
  virtual void addOwnListeners() {}

  template <class L>
  void listen(EGameEvent event, L listener) {
    listeners_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  }

 private:
  std::vector<Messenger::Subscription> listeners_;
};
