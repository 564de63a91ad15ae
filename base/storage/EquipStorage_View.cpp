#include "base/storage/EquipStorage_View.h"

#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "ui/shell/UIManager.h"

EquipStorage_Model::EquipStorage_Model(EquipStorage_View& view) : m_view(view) {
  registerProperty("TabIndex", TabIndexProperty);
  registerProperty("TurretNew", TurretNewProperty);
  registerProperty("GuardNew", GuardNewProperty);
  registerCommand("ChooseTurret", [this] { choose(TAB_TURRET, {}); });
  registerCommand("ChooseGuard", [this] { choose(TAB_GUARD, {}); });
  registerCommand("ChooseShip", [this] { ChooseShip(); });
  registerCommand("ChooseAmmo", [this] { ChooseAmmo(); });
  registerCommand("Back", [this] { m_view.back(); });
}

void EquipStorage_Model::choose(std::int32_t tab, const Corvane::UI::UIArgs& args) {
  TabIndexProperty.set(tab);
  if (m_view.turretPanel) {
    if (tab == TAB_TURRET) {
      m_view.turretPanel->ShowMySelf(args);
    } else {
      m_view.turretPanel->HideMySelf();
    }
  }
  if (m_view.guardPanel) {
    if (tab == TAB_GUARD) {
      m_view.guardPanel->ShowMySelf(args);
    } else {
      m_view.guardPanel->HideMySelf();
    }
  }
  if (m_view.shipPanel) {
    if (tab == TAB_SHIP) {
      m_view.shipPanel->ShowMySelf(args);
    } else {
      m_view.shipPanel->HideMySelf();
    }
  }
  if (m_view.ammoPanel) {
    if (tab == TAB_Ammo) {
      m_view.ammoPanel->ShowMySelf({});
    } else {
      m_view.ammoPanel->HideMySelf();
    }
  }
  RefreshTabNew();
}

void EquipStorage_Model::RefreshTabNew() {
  TurretNewProperty.set(TurretUnitKind::AnyNew());
  GuardNewProperty.set(GuardUnitKind::AnyNew());
}

void EquipStorage_View::Awake() {
  model = std::make_shared<EquipStorage_Model>(*this);
  initContext(model);
  plat::GameObject& root = gameObject();
  plat::GameObject* turret = root.FindChild("Layout/Turret/Turret");
  plat::GameObject* guard = root.FindChild("Layout/Guard/Guard");
  turretPanel = plat::Ref<TurretPanel>(turret ? turret->GetComponent<TurretPanel>() : nullptr);
  guardPanel = plat::Ref<GuardPanel_View>(guard ? guard->GetComponent<GuardPanel_View>() : nullptr);
  plat::GameObject* ship = root.FindChild("Layout/Ship/Ship");
  plat::GameObject* ammo = root.FindChild("Layout/Ammo/Ammo");
  shipPanel = plat::Ref<ShipPanel>(ship ? ship->GetComponent<ShipPanel>() : nullptr);
  ammoPanel = plat::Ref<AmmoPanel>(ammo ? ammo->GetComponent<AmmoPanel>() : nullptr);
}

void EquipStorage_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  jumpBackLink.clear();
  if (args.size() == 4) {
    const auto mark = Corvane::UI::ArgText(args[3]);
    const auto link = Corvane::UI::ArgText(args[2]);
    if (mark && *mark == "Jump" && link) jumpBackLink = *link;
  }
  UIInterface::show(args);
  Messenger::Broadcast(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW);
  ChooseIndex(args);
}

void EquipStorage_View::hide() {
  if (turretPanel) turretPanel->HideMySelf();
  if (guardPanel) guardPanel->HideMySelf();
  if (shipPanel) shipPanel->HideMySelf();
  if (ammoPanel) ammoPanel->HideMySelf();
  UIInterface::hide();
}

void EquipStorage_View::back() {
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  if (!jumpBackLink.empty()) {
    ui->JumpToOtherPage(jumpBackLink, false);
  } else {
    ui->Back({});
  }
}

void EquipStorage_View::ChooseIndex(const Corvane::UI::UIArgs& args) {
  if (args.empty()) return;
  const std::optional<std::int32_t> tab = UidArgument(args, 0);
  if (!tab) return;
  if (*tab == EquipStorage_Model::TAB_TURRET) model->ChooseTurretByUid(args);
  if (*tab == EquipStorage_Model::TAB_GUARD) model->ChooseGuardByUid(args);
  if (*tab == EquipStorage_Model::TAB_SHIP) model->ChooseShip();
  if (*tab == EquipStorage_Model::TAB_Ammo) model->ChooseAmmo();
}
