#pragma once
// The warehouse screen (panel EquipStorage) in its least form, as the host of the
// turret and guard-satellite tabs: the tab chosen by the opening arguments, the
// tabs' new marks and the way back. Its other tabs come with their own services.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/ships/ShipPanel.h"
#include "base/storage/weapons/AmmoPanel.h"
#include "base/turrets/tabs/GuardPanel.h"
#include "base/turrets/tabs/TurretPanel.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class EquipStorage_View;

class EquipStorage_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TAB_SHIP = 1, TAB_TURRET = 2, TAB_GUARD = 6;
  static constexpr std::int32_t TAB_Ammo = 7;

  explicit EquipStorage_Model(EquipStorage_View& view);

  plat::bind::Property<std::int32_t> TabIndexProperty{TAB_SHIP};
  plat::bind::Property<bool> TurretNewProperty{false};
  plat::bind::Property<bool> GuardNewProperty{false};

  void ChooseTurretByUid(const Corvane::UI::UIArgs& args) { choose(TAB_TURRET, args); }
  void ChooseGuardByUid(const Corvane::UI::UIArgs& args) { choose(TAB_GUARD, args); }
  void ChooseShip() { choose(TAB_SHIP, {}); }
  void ChooseAmmo() { choose(TAB_Ammo, {}); }
  // Some owned turret or guard carries its new mark.
  void RefreshTabNew();

 private:
  // The chosen tab shown with the arguments, the other hidden.
  void choose(std::int32_t tab, const Corvane::UI::UIArgs& args);

  EquipStorage_View& m_view;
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
  // Element 0 chooses the tab (1 ships, 2 turrets, 6 guards, 7 weapons); the tab gets the whole list.
  void ChooseIndex(const Corvane::UI::UIArgs& args);

  std::shared_ptr<EquipStorage_Model> model;
  // Followed by back in place of the panel history, when set.
  std::string jumpBackLink;
  plat::Ref<TurretPanel> turretPanel;
  plat::Ref<GuardPanel_View> guardPanel;
  plat::Ref<ShipPanel> shipPanel;
  plat::Ref<AmmoPanel> ammoPanel;
};
