#pragma once
// The strengthen pop-up "POP_EquipUp" of one held or worn item: its headline
// attribute with the rise to the next level, the next level's needs ("MAX" at
// the top) and the strengthen command. Shown with [item, kind (1 storage, 2
// station), slot, station uid]; one strengthen waits at a time (the warehouse
// service's pending record), and a refused one leaves the pop-up usable. Main
// thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/items/popups/EquipNeedsModel.h"
#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "base/items/popups/ItemPopupView.h"

enum class EquipStrengthFunc : std::int32_t { NONE = 0, PACKAGE = 1, COLONIZE = 2, SHIP = 3 };

class POP_EquipUp;

class EquipUP_Model : public EquipNeedsModel {
 public:
  explicit EquipUP_Model(plat::Ref<POP_EquipUp> view);

  plat::Ref<POP_EquipUp> m_view;
  plat::bind::Property<bool> IsMaxProperty{false};

  // The strengthen request of the warehouse service waits.
  bool isClick() const;

  // The description and the next row's needs of the item.
  void RefreshPage(const std::shared_ptr<Equipment>& item);
  void UpgradeEquip();
  void GetMaterial();
  void NeedCrystalBtn();
  void CloseDetail();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }

  // The rise of a value from r to n times 100: the pattern "0.0", without its
  // fraction when that is 0.
  static std::string RiseText(float from, float to);

 private:
  // RewardIcon, Exp and the description of the held item, with its rise to the
  // next row when there is one.
  void RefreshUnLockList(const Equipment& row, const Equipment* next);
  std::vector<Messenger::Subscription> listeners_;
};

class POP_EquipUp : public ItemPopupView {
 public:
  POP_EquipUp() = default;
  POP_EquipUp(const POP_EquipUp& other) : ItemPopupView(other) {}

  std::shared_ptr<EquipUP_Model> m_model;
  std::shared_ptr<Equipment> m_equipment;
  plat::Ref<plat::GameObject> upBtnTrans;
  EquipStrengthFunc func = EquipStrengthFunc::NONE;
  std::int32_t pos = 0;
  std::int32_t shipStationId = 0;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
};
