/*
 * Drives the equipment panel around its model: creates and binds it once, refills it for a station
 * on showing, and on leaving restores the scene by the panel it was entered from. Opening with
 * arguments records that panel and the station's uid. A later showing without arguments relies on
 * both, and on the flag telling which pop-up to bring back. Listeners live from showing to hiding,
 * while the item list is kept until the player goes back.
 */
#include "base/equipment/Equip_View.h"

#include <any>

#include "base/items/popups/PopupArgs.h"
#include "core/scene/SceneReference.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

// Scene and sky are looked up separately, so a missing one does not keep the other from being
// switched.
void showHomeScene(bool visible, int skybox) {
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(visible);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(skybox);
}

// Accepts null, so a child lookup's result can be passed in unchecked; an object without a tween
// is left as it is.
void playForward(plat::GameObject* object) {
  if (!object) return;
  if (auto* tween = object->GetComponent<plat::ui::PlayTween>()) tween->Play(true);
}

}  // namespace

void Equip_View::Awake() {
  model = std::make_shared<Equip_Model>(plat::Ref<Equip_View>(this));
  initContext(model);
  NameRows();
}

void Equip_View::NameRows() {
  for (const char* path : {"List/Grid", "Slots/Left", "Slots/Right"}) {
    plat::GameObject* grid = gameObject().FindChild(path);
    auto* list = grid ? grid->GetComponent<plat::ui::ItemsSourceBinding>() : nullptr;
    if (!list) continue;
    const auto rows = list->rows();
    // Names count from 0 within each grid, so the third row of either slot column is "2"; the
    // column has to be told from the parent.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]) rows[i]->setName(std::to_string(i));
    }
  }
}

void Equip_View::PlayLevelUpEffects() {
  plat::GameObject* first = gameObject().GetChild(0);
  plat::GameObject* page = first ? first->FindChild("ColonizeEquip/intensify") : nullptr;
  if (!page) return;
  UIEffectManager::ShowTemporaryEffectAt("Eff_shipEquip_LV_up", page->FindChild("Btn"));
  for (const char* value : {"attackcurrent", "bValuecurrent"}) {
    plat::GameObject* text = page->FindChild(value);
    UIEffectManager::ShowTemporaryEffectAt("Eff_Equip_Up-Access", text ? text->GetChild(0) : nullptr);
  }
}

void Equip_View::PlayInfoTween() { playForward(gameObject().FindChild("Info")); }

void Equip_View::show(const Corvane::UI::UIArgs& args) {
  UIManager* panels = UIManager::Instance();
  std::shared_ptr<ColonizeStation> station;
  const auto uid = IntArgAt(args, 0);
  const bool reopen = args.empty();
  if (!reopen) {
    enteredFrom = panels ? panels->prevTag : UiTag::None;
    // Tests that a uid was given, not its value: arguments whose first entry yields no integer end
    // in the same warning as an unknown station.
    station = uid && Player::player ? Player::player->getColonizeStationByUID(*uid) : nullptr;
    if (!station) {
      plat::log::warning("equipment screen opened for a station the player lacks");
      Corvane::UI::UITopManager::popWarning("Equip_No_Station");
      if (panels) panels->Back();
      return;
    }
    // Stored only once the station is found, so a refused opening leaves the uid of the last good
    // one. Clearing the flag makes the strengthen pop-up the one reopened until the flag is set
    // again.
    lastColonizeUid = *uid;
    isGoToStorage = false;
  } else {
    station = Player::player ? Player::player->getColonizeStationByUID(lastColonizeUid) : nullptr;
  }
  // Taken before the rebuild below, which clears the slot selection and selects the
  // list's first item.
  const Corvane::UI::UIArgs upgradeArgs = reopen ? model->UpgradeArgs() : Corvane::UI::UIArgs{};
  ColonizeStageBehaviour::ShowStage(false);
  model->AddListener();
  model->InitColonizeStation(station);
  showHomeScene(false, SkyBoxBehaviour::STAGE);
  model->ShowArrowProperty.set(enteredFrom == UiTag::ColonizeFactory);
  model->RefreshEquipList();
  model->CloseInfo();
  model->RefreshSpecialCell();
  UIInterface::show({});
  playForward(&gameObject());
  model->SpcUpUpProperty.set(false);
  if (reopen && station) {
    // The make pop-up needs no saved state, while the strengthen pop-up gets the arguments
    // captured before the rebuild.
    if (isGoToStorage) {
      model->GoToEquip();
    } else {
      model->Upgrade(upgradeArgs);
    }
  }
}

void Equip_View::hide() {
  model->RemoveListener();
  ColonizeStageBehaviour::HideStage(false);
  // Only the selection goes here; the rows stay, since hiding also happens when another screen
  // covers this one for a while.
  model->ClearListSelection();
  UIInterface::hide();
}

void Equip_View::back() {
  // These two panels get the home scene back together with its sky; for the others only the sky is
  // reset and the scene stays hidden.
  if (enteredFrom == UiTag::SLG || enteredFrom == UiTag::ColonizeShip) {
    showHomeScene(true, SkyBoxBehaviour::MAIN_STATION);
  } else if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) {
    sky->setSkybox(SkyBoxBehaviour::NONE);
  }
  model->lastEquipSelected.reset();
  model->EquipList.clear();
  UIManager* panels = UIManager::Instance();
  if (!panels) return;
  if (enteredFrom == UiTag::EquipStorage) {
    // The int32 is spelled out because std::any keeps the exact type, and a reader has to ask for
    // that same type.
    panels->Back({std::any(std::int32_t{3})});
  } else {
    panels->Back();
  }
}

void Equip_View::Register() { plat::ui::TemplateRegistry::Register<Equip_View>("Equip_View"); }
