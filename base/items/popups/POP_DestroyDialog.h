#pragma once
// The decompose dialog "POP_DestroyDialog": opened with [kind, int16 row id,
// int32 uid] (kind 1 turret, 2 guard satellite, 3 equipment, 4 colonize
// ship), it shows the kind's tip and what the item gives back; confirming
// sends the owning service's request with the uid given (−1 without one) and
// closes at once, cancelling only closes. Each opening makes a new dialog,
// destroyed when it closes. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/items/DecomposeReturnGoods.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "base/items/popups/ItemPopupView.h"
#include "ui/shell/UIModel.h"

class POP_DestroyDialog;

class POP_DestroyDialog_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Type_Turret = 1, Type_Guard = 2, Type_Equip = 3, Type_ColonizeShip = 4;

  explicit POP_DestroyDialog_Model(plat::Ref<POP_DestroyDialog> view);

  plat::Ref<POP_DestroyDialog> m_view;
  std::int32_t m_type = 0;
  std::int32_t m_Uid = -1;
  plat::bind::Property<std::string> TipsProperty;
  plat::bind::ObservableList<DecomposeReturnGoods> DecomposeReturnList;

  void RefreshPage(std::int32_t kind, std::int16_t sid, std::int32_t uid);
  void SendDecompose();
  void CloseDecomposePanel();
  void AddListener() {}
  void RemoveListener() {}

 private:
  void add(std::int32_t kind, std::int64_t amount, std::shared_ptr<const Props> material = nullptr);
  bool equipReturns(std::int16_t sid);
};

class POP_DestroyDialog : public ItemPopupView {
 public:
  POP_DestroyDialog() = default;
  POP_DestroyDialog(const POP_DestroyDialog& other) : ItemPopupView(other) {}

  std::shared_ptr<POP_DestroyDialog_Model> m_model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
};

namespace ColonizeShips {
// The colonize service's delete of a station (its sound, then 3012/19 with the uid),
// set by the colonize feature's install call. Unset: the confirm sends nothing and warns.
inline std::function<void(std::int32_t uid)> sendDelete;
}  // namespace ColonizeShips
