/*
 * Routes the shared pop-up's commands and game events to the row the derived pop-up reports as
 * selected. The row is asked for at each command, and without one the make and crystal commands do
 * nothing.
 */
#include "base/items/popups/EquipMakeModel.h"

#include "ui/shell/UiTag.h"

EquipMakeModel::EquipMakeModel() {
  registerCommand("ProduceEquip", [this] { ProduceEquip(); });
  registerCommand("GetMaterial", [this] { GetMaterial(); });
  registerCommand("NeedCrystalBtn", [this] { NeedCrystalBtn(); });
  registerCommand("CloseDetail", [this] { CloseDetail(); });
}

void EquipMakeModel::ProduceEquip() {
  if (const Equipment* row = selectedRow()) MakeRow(*row, makeButton());
}

void EquipMakeModel::NeedCrystalBtn() {
  if (const Equipment* row = selectedRow()) OfferCrystal(*row);
}

void EquipMakeModel::AddListener() {
  // Dropping the old subscriptions first lets AddListener run again without handling each event
  // twice.
  RemoveListener();
  listen(EGameEvent::E_EQUIP_MAKE_RSP, Listener<std::int32_t>(this, "Made", [this](std::int32_t) { CloseDetail(); }));
  listen(EGameEvent::E_Player_Crystal_Change,
         Listener<std::int32_t>(this, "Crystal", [this](std::int32_t) { RefreshSelected(); }));
  listen(EGameEvent::E_uiSwitch, Listener<Corvane::UI::UiTag>(this, "UISwitch", [this](Corvane::UI::UiTag) {
           if (!KeepsEquipPopupOpenOnSwitch()) CloseDetail();
         }));
  addOwnListeners();
}
