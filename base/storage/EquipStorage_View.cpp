/*
 * Runs the warehouse screen as a switch between tab panels. Opening arguments, tab buttons and the
 * tap message all end in the model's choose, which shows one panel, hides the others and refreshes
 * the new marks. The view finds the panels in Awake and must have done so before show, which needs
 * the model. The view also keeps the back link, written by show and by the tap message and read by
 * back. The model listens for messages only between show and hide.
 */
#include "base/storage/EquipStorage_View.h"

#include "core/Messenger.h"
#include "core/scene/SceneReference.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"

namespace {

// The chosen tab shows with the arguments; any other hides.
void ShowOrHideTab(UISubInterface* panel, bool chosen, const Corvane::UI::UIArgs& args) {
  if (!panel) return;
  if (chosen) {
    panel->ShowMySelf(args);
  } else {
    panel->HideMySelf();
  }
}

// Stops at the first entry marked new; a missing map or an empty entry counts as not new.
template <class Map>
bool AnyHeldNew(const Map* held) {
  if (!held) return false;
  for (const auto& [id, item] : *held) {
    if (item && item->IsNew) return true;
  }
  return false;
}

bool AnyEquipmentNew() {
  const Player* p = Player::player.get();
  return p && AnyHeldNew(p->EquipDic().get());
}

bool AnyMaterialNew() {
  const Player* p = Player::player.get();
  return p && AnyHeldNew(p->PropDic().get());
}

}  // namespace

// The tab buttons choose with empty arguments, so a panel opened by a button gets no item to go
// to. The model keeps a plain reference to the view, which must outlive each use of it.
EquipStorage_Model::EquipStorage_Model(EquipStorage_View& view) : m_view(view) {
  registerProperty("TabIndex", TabIndexProperty);
  registerProperty("TurretNew", TurretNewProperty);
  registerProperty("GuardNew", GuardNewProperty);
  registerProperty("EquipNew", EquipNewProperty);
  registerProperty("MaterialNew", MaterialNewProperty);
  registerCommand("ChooseEquip", [this] { ChooseEquip(); });
  registerCommand("ChooseMaterial", [this] { ChooseMaterial(); });
  registerCommand("ChooseBuff", [this] { choose(TAB_BUFF, {}); });
  registerCommand("ChooseTurret", [this] { choose(TAB_TURRET, {}); });
  registerCommand("ChooseGuard", [this] { choose(TAB_GUARD, {}); });
  registerCommand("ChooseShip", [this] { ChooseShip(); });
  registerCommand("ChooseAmmo", [this] { ChooseAmmo(); });
  registerCommand("Back", [this] { m_view.back(); });
}

// The index is set first and changes even when the chosen panel is absent, since each panel is
// tested on its own. Select_EquipStore_Tap later compares against this index.
void EquipStorage_Model::choose(std::int32_t tab, const Corvane::UI::UIArgs& args) {
  TabIndexProperty.set(tab);
  if (m_view.turretPanel) {
    if (tab == TAB_TURRET) {
      m_view.turretPanel->ShowMySelf(args);
    } else {
      m_view.turretPanel->HideMySelf();
    }
  }
  ShowOrHideTab(m_view.equipPanel.get(), tab == TAB_EQUIP, args);
  ShowOrHideTab(m_view.materialPanel.get(), tab == TAB_MATERIAL, args);
  ShowOrHideTab(m_view.buffPanel.get(), tab == TAB_BUFF, args);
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
  EquipNewProperty.set(AnyEquipmentNew());
  MaterialNewProperty.set(AnyMaterialNew());
}

// The broadcast comes after choose, so TabIndexProperty already holds 4 when it is read.
void EquipStorage_Model::ChooseMaterial() {
  choose(TAB_MATERIAL, {});
  Messenger::Broadcast(EGameEvent::E_Choose_Equipstore_Tap, TabIndexProperty.get());
}

// Only raises a mark; lowering one is left to RefreshTabNew, which recomputes the marks from what
// the player holds.
void EquipStorage_Model::SetTabNew(std::int32_t kind) {
  if (kind == NEW_EQUIP) EquipNewProperty.set(true);
  if (kind == NEW_MATERIAL) MaterialNewProperty.set(true);
}

// A tap for the tab already shown returns before the link is touched, so the present way back
// stays. From tab 3, a tap with 5, 12 and a link stores the link and passes {5, 12} on, which
// opens the buff tab with both elements.
void EquipStorage_Model::Select_EquipStore_Tap(std::int32_t selectIndex, std::int32_t uid, const std::string& str) {
  if (selectIndex == TabIndexProperty.get()) return;
  m_view.jumpBackLink = str;
  m_view.ChooseIndex({selectIndex, uid});
}

void EquipStorage_Model::AddListener() {
  using I = std::int32_t;
  // Showing the screen again without a hide between would otherwise add a second set of
  // subscriptions and handle each message twice.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_REFRESH_NEW, Listener<I>(this, "new", [this](const I& kind) { SetTabNew(kind); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Select_EquipStore_Tap,
      Listener<I, I, std::string>(this, "tap", [this](const I& tab, const I& id, const std::string& link) {
        Select_EquipStore_Tap(tab, id, link);
      })));
}

// A child or component that is not found leaves its reference empty; choose, show and hide test
// for that, so a layout without some tab still works.
void EquipStorage_View::Awake() {
  model = std::make_shared<EquipStorage_Model>(*this);
  initContext(model);
  plat::GameObject& root = gameObject();
  plat::GameObject* turret = root.FindChild("Layout/Turret/Turret");
  plat::GameObject* guard = root.FindChild("Layout/Guard/Guard");
  turretPanel = plat::Ref<TurretPanel>(turret ? turret->GetComponent<TurretPanel>() : nullptr);
  guardPanel = plat::Ref<GuardPanel_View>(guard ? guard->GetComponent<GuardPanel_View>() : nullptr);
  plat::GameObject* equip = root.FindChild("Layout/Equip/Equip");
  plat::GameObject* material = root.FindChild("Layout/Material/Material");
  plat::GameObject* buff = root.FindChild("Layout/Buff/Buff");
  equipPanel = plat::Ref<EquipPanel>(equip ? equip->GetComponent<EquipPanel>() : nullptr);
  materialPanel = plat::Ref<MaterialPanel>(material ? material->GetComponent<MaterialPanel>() : nullptr);
  buffPanel = plat::Ref<BuffPanel>(buff ? buff->GetComponent<BuffPanel>() : nullptr);
  plat::GameObject* ship = root.FindChild("Layout/Ship/Ship");
  plat::GameObject* ammo = root.FindChild("Layout/Ammo/Ammo");
  shipPanel = plat::Ref<ShipPanel>(ship ? ship->GetComponent<ShipPanel>() : nullptr);
  ammoPanel = plat::Ref<AmmoPanel>(ammo ? ammo->GetComponent<AmmoPanel>() : nullptr);
  plat::GameObject* tab = root.FindChild("Layout/Tab");
  TabTween = plat::Ref<plat::ui::PlayTween>(tab ? tab->GetComponent<plat::ui::PlayTween>() : nullptr);
}

void EquipStorage_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  // A link from an earlier opening must not steer this one's back button.
  jumpBackLink.clear();
  model->AddListener();
  // Only a four-element list ending in "Jump" carries a back link: {5, 12, link, "Jump"} opens the
  // buff tab and makes back follow the link. With any other size or mark the link stays empty.
  if (args.size() == 4) {
    const auto mark = Corvane::UI::ArgText(args[3]);
    const auto link = Corvane::UI::ArgText(args[2]);
    if (mark && *mark == "Jump" && link) jumpBackLink = *link;
  }
  UIInterface::show(args);
  Messenger::Broadcast(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW);
  ChooseIndex(args);
  if (plat::ui::PlayTween* tween = TabTween.get()) tween->Play(true);
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  // ChooseIndex may return without choosing a tab, and then choose has not refreshed the marks;
  // this call covers that case.
  model->RefreshTabNew();
}

// The listeners go first, so no tap message can show a panel again while the panels are being
// hidden.
void EquipStorage_View::hide() {
  if (model) model->RemoveListener();
  if (materialPanel) materialPanel->HideMySelf();
  if (equipPanel) equipPanel->HideMySelf();
  if (buffPanel) buffPanel->HideMySelf();
  if (turretPanel) turretPanel->HideMySelf();
  if (guardPanel) guardPanel->HideMySelf();
  if (shipPanel) shipPanel->HideMySelf();
  if (ammoPanel) ammoPanel->HideMySelf();
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  UIInterface::hide();
}

// The link is read but not cleared here; the next show clears it. Without a link the panel history
// decides where to go.
void EquipStorage_View::back() {
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  if (!jumpBackLink.empty()) {
    ui->JumpToOtherPage(jumpBackLink, false);
  } else {
    ui->Back({});
  }
}

// No arguments open the ship tab. A first element that gives no number, or a number matching no
// tab such as 8, leaves the current tab as it is. The tests compare one fixed value with distinct
// constants, so at most one of them applies.
void EquipStorage_View::ChooseIndex(const Corvane::UI::UIArgs& args) {
  if (args.empty()) {
    model->ChooseShip();
    return;
  }
  const std::optional<std::int32_t> tab = UidArgument(args, 0);
  if (!tab) return;
  if (*tab == EquipStorage_Model::TAB_TURRET) model->ChooseTurretByUid(args);
  if (*tab == EquipStorage_Model::TAB_EQUIP) model->ChooseEquip();
  if (*tab == EquipStorage_Model::TAB_MATERIAL) {
    // The tab number is cut off here, so {4, 9, 2} reaches the material panel as {9, 2}. A lone
    // {4} takes the other branch, which also broadcasts the choice.
    if (args.size() == 2 || args.size() == 3) {
      model->ChooseMaterialWith(Corvane::UI::UIArgs(args.begin() + 1, args.end()));
    } else {
      model->ChooseMaterial();
    }
  }
  // Unlike the material tab, this one gets the list with the tab number still in front, so the id
  // is element 1.
  if (*tab == EquipStorage_Model::TAB_BUFF) model->ChooseBuffBySid(args);
  if (*tab == EquipStorage_Model::TAB_GUARD) model->ChooseGuardByUid(args);
  if (*tab == EquipStorage_Model::TAB_SHIP) model->ChooseShip();
  if (*tab == EquipStorage_Model::TAB_Ammo) model->ChooseAmmo();
}
