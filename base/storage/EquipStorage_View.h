#pragma once
// The warehouse screen (panel EquipStorage), host of the stock tabs: the tab
// chosen by the opening arguments or switched to while open, the tabs' new marks
// and the way back, through a "Jump" link when it was opened with one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/storage/buff/BuffPanel.h"
#include "base/storage/equip/EquipPanel.h"
#include "base/storage/material/MaterialPanel.h"
#include "base/storage/ships/ShipPanel.h"
#include "base/storage/weapons/AmmoPanel.h"
#include "base/turrets/tabs/GuardPanel.h"
#include "base/turrets/tabs/TurretPanel.h"
#include "platform/bind/Property.h"
#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class EquipStorage_View;

class EquipStorage_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TAB_SHIP = 1, TAB_TURRET = 2, TAB_GUARD = 6;
  static constexpr std::int32_t TAB_EQUIP = 3, TAB_MATERIAL = 4, TAB_BUFF = 5;
  // The E_REFRESH_NEW kinds of the equipment and material marks.
  static constexpr std::int32_t NEW_EQUIP = 5, NEW_MATERIAL = 6;
  static constexpr std::int32_t TAB_Ammo = 7;

  explicit EquipStorage_Model(EquipStorage_View& view);

  plat::bind::Property<std::int32_t> TabIndexProperty{TAB_SHIP};
  plat::bind::Property<bool> TurretNewProperty{false};
  plat::bind::Property<bool> GuardNewProperty{false};
  plat::bind::Property<bool> EquipNewProperty{false};
  plat::bind::Property<bool> MaterialNewProperty{false};

  void ChooseTurretByUid(const Corvane::UI::UIArgs& args) { choose(TAB_TURRET, args); }
  void ChooseGuardByUid(const Corvane::UI::UIArgs& args) { choose(TAB_GUARD, args); }
  void ChooseBuffBySid(const Corvane::UI::UIArgs& args) { choose(TAB_BUFF, args); }
  // The material tab shown with the shop's arguments; the guide's trigger is not told.
  void ChooseMaterialWith(const Corvane::UI::UIArgs& args) { choose(TAB_MATERIAL, args); }
  void ChooseEquip() { choose(TAB_EQUIP, {}); }
  // The material tab, then E_Choose_Equipstore_Tap with 4.
  void ChooseMaterial();
  void ChooseShip() { choose(TAB_SHIP, {}); }
  void ChooseAmmo() { choose(TAB_Ammo, {}); }
  // Some owned turret, guard, piece of equipment or material carries its new mark.
  void RefreshTabNew();
  // Kind 5 raises the equipment mark, 6 the material mark; others change nothing.
  void SetTabNew(std::int32_t kind);
  // Another tab than the one shown: the link becomes the back link and the tab
  // is chosen with [tab, id].
  void Select_EquipStore_Tap(std::int32_t selectIndex, std::int32_t uid, const std::string& str);
  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

 private:
  // The chosen tab shown with the arguments, the other hidden.
  void choose(std::int32_t tab, const Corvane::UI::UIArgs& args);

  EquipStorage_View& m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};

class EquipStorage_View : public Corvane::UI::UIInterface {
 public:
  EquipStorage_View() = default;
  EquipStorage_View(const EquipStorage_View& other) : UIInterface(other) {}
  void Awake() override;
  void Clear() override {}
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  // Element 0 chooses the tab (1 ships, 2 turrets, 3 equipment, 4 materials, 5
  // buffs, 6 guards, 7 weapons); the turret, buff and guard tabs get the whole
  // list, the material tab the one or two elements after the first.
  void ChooseIndex(const Corvane::UI::UIArgs& args);

  std::shared_ptr<EquipStorage_Model> model;
  // Followed by back in place of the panel history, when set.
  std::string jumpBackLink;
  // The tab bar's entrance, played forward on each show; may be absent.
  plat::Ref<plat::ui::PlayTween> TabTween;
  plat::Ref<TurretPanel> turretPanel;
  plat::Ref<GuardPanel_View> guardPanel;
  plat::Ref<EquipPanel> equipPanel;
  plat::Ref<MaterialPanel> materialPanel;
  plat::Ref<BuffPanel> buffPanel;
  plat::Ref<ShipPanel> shipPanel;
  plat::Ref<AmmoPanel> ammoPanel;
};
