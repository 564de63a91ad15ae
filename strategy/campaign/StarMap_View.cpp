/*
 * Switches the scene to the star map and keeps the screen in step with the chosen star. show
 * settles a star id and hands it to RefreshUI, which picks the campaign and its anchored layer,
 * then sets up StarMapBehaviour at once or by timer. LateUpdate reads the chosen star from the
 * shared StarMap_Model and moves the info panel to it. hide turns the star map off and keeps the
 * star's id in lastSid for the next show. Awake must run first, since show, hide and RefreshUI use
 * the model it creates without a null check.
 */
#include "strategy/campaign/StarMap_View.h"

#include <optional>
#include <string>

#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/scene/SceneReference.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "core/tools/HostTools.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/text/Parse.h"
#include "platform/ui/Grid.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "strategy/campaign/SceneSwitches.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "strategy/campaign/StarMapManager.h"
#include "strategy/campaign/StarMapMarpPos.h"
#include "strategy/campaign/StarMap_Model.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/shell/UIManager.h"

namespace {

plat::GameObject* sceneObject(std::string_view name) {
  const SceneReference* scene = SceneReference::Instance();
  return scene ? scene->FindReference(name) : nullptr;
}

void showHomeOrbit(bool active) {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(active);
}

// A star row id argument: a number or its text; none for anything else.
std::optional<std::int16_t> starArg(const Corvane::UI::UIArgs& args) {
  if (args.empty()) return std::nullopt;
  const std::optional<std::string> text = Corvane::UI::ArgText(args[0]);
  return text ? plat::text::TryParse<std::int16_t>(*text) : std::nullopt;
}

void setCampaign(StarMapManager& manager, std::int32_t field) {
  // A field outside the range None to SaiNa is ignored, so CurPveType keeps its earlier campaign
  // instead of taking an out-of-range enum value.
  if (field < static_cast<std::int32_t>(PveType::None) || field > static_cast<std::int32_t>(PveType::SaiNa)) return;
  manager.CurPveType = static_cast<PveType>(field);
}

bool holdsMission(std::int16_t mission) {
  const Player* player = Player::player.get();
  return player && player->ContainsMission(mission);
}

}  // namespace

void StarMap_View::Awake() {
  plat::GameObject& root = gameObject();
  infopos = plat::Ref<plat::GameObject>(root.FindChild("Bottom/StarInfo/Transcript"));
  outPutWidget = plat::Ref<plat::GameObject>(root.FindChild("Bottom/ColonialOutput"));
  starInfoGrid = plat::FindChildComponent<plat::ui::Grid>(root, "Bottom/StarInfo/Transcript/Panel/TotalGrid");
  Recommend = plat::Ref<plat::GameObject>(root.FindChild("Bottom/StarInfo/Transcript/Panel/TotalGrid/Recommend"));
  PilotFlagShip =
      plat::Ref<plat::GameObject>(root.FindChild("Bottom/StarInfo/Transcript/Panel/TotalGrid/PilotFlagShip"));
  AwardRes = plat::Ref<plat::GameObject>(root.FindChild("Bottom/StarInfo/Transcript/Panel/TotalGrid/AwardRes"));
  metalTran =
      plat::Ref<plat::GameObject>(root.FindChild("Bottom/StarInfo/Transcript/Panel/TotalGrid/AwardRes/ResList/Metal"));
  crystalTran = plat::Ref<plat::GameObject>(
      root.FindChild("Bottom/StarInfo/Transcript/Panel/TotalGrid/AwardRes/ResList/Crystal"));
  model = std::make_shared<StarMap_Model>(plat::Ref<StarMap_View>(this));
  initContext(model);
  anchorOutputButton();
}

void StarMap_View::RemapReferences(const plat::CloneMap& map) {
  UIInterface::RemapReferences(map);
  // Only the two references that the copy constructor carries over are remapped. The others start
  // empty in a clone and are looked up under its own root by Awake.
  map.Remap(marpPos);
  map.Remap(m_gride);
}

void StarMap_View::anchorOutputButton() {
  plat::GameObject* button = outPutWidget.get();
  plat::ui::Widget* widget = button ? button->GetComponent<plat::ui::Widget>() : nullptr;
  if (!widget || !HostTools::JudgeNeedSetAnchor()) return;
  const plat::Ref<plat::GameObject> panel(gameObject());
  // Both side anchors use relative position 0, so the offsets 48 and 349 fix the width at 301
  // whatever the panel's width. Bottom and top use 0 and 1, so the height follows the panel.
  widget->leftAnchor = {panel, 0.0f, 48};
  widget->rightAnchor = {panel, 0.0f, 349};
  widget->bottomAnchor = {panel, 0.0f, 49};
  widget->topAnchor = {panel, 1.0f, 149};
  widget->UpdateAnchors();
}

void StarMap_View::OnDestroy() {
  // Covers a view destroyed while still shown, before hide has removed the listener. model is null
  // when Awake never ran.
  if (model) model->RemoveListener();
}

void StarMap_View::show(const Corvane::UI::UIArgs& args) {
  StarMap_Model& m = *model;
  m.AddListener();
  SetActiveWhenChanged(sceneObject("SlgMap"), false);
  if (showMainStatusBar) showMainStatusBar();
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SceneReference::kSkyboxNone);
  StarMapManager* manager = StarMapManager::Find();
  const PveType shown = manager ? manager->CurPveType : PveType::None;
  // m.cur still holds the campaign of the last RefreshUI. If the manager has moved to another one
  // since, the remembered star belonged to the earlier campaign and is dropped.
  if (m.cur != shown) lastSid = 0;
  std::int16_t sid = lastSid;
  // An argument wins over the remembered star, even when it is 0. With lastSid 12, no argument
  // opens on 12, while an argument of 7 opens on 7.
  if (const std::optional<std::int16_t> given = starArg(args)) sid = *given;
  // Set before RefreshUI, which may choose the star within the call. Without a second argument the
  // flag keeps its value, which hide resets to false.
  if (args.size() >= 2) m.autoEnterBattle = Corvane::UI::ArgBool(args[1]).value_or(false);
  RefreshUI(sid);
  // Sent after RefreshUI, so listeners find the campaign already settled in the manager and the
  // model.
  Messenger::Broadcast(EGameEvent::RefreshPveInfo);
  showHomeOrbit(false);
  SetActiveWhenChanged(sceneObject("Starmap"), true);
  if (BGMManager* music = BGMManager::Instance()) music->switchBGM(BGMManager::BgmTag::starmapBGM);
  m.ShowOutputPanelProperty.set(false);
  BattleManager::battleMode = BattleType::PVE;
  if (StarMapMarpPos* marker = marpPos.get()) SetActiveWhenChanged(&marker->gameObject(), false);
  // The marker stays hidden until the stars are ready. A first opening needs 0.3 s for the set-up
  // and 0.1 s more for the choice, 0.4 s in all, so 0.5 s lets RefreshTarget run after both.
  // Raising either of those delays means raising this one.
  TimeEventManager::Instance().DelyAction(kMarkerSeconds, WhileAlive(plat::Ref<StarMap_View>(this), [this] {
    if (StarMapMarpPos* marker = marpPos.get()) {
      SetActiveWhenChanged(&marker->gameObject(), true);
      marker->RefreshTarget();
    }
  }));
  UIInterface::show({});
}

void StarMap_View::RefreshUI(std::int16_t sid) {
  StarMapManager* manager = StarMapManager::Find();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // row stays null for sid 0, for missing tables and for an unknown id; the manager's current
  // campaign then stands. When there is a row, its field must reach the manager before m.cur is
  // read below, or the screen would show the former campaign.
  const auto row = sid != 0 && tables ? tables->fieldStarSample.get(sid) : nullptr;
  if (row && manager) setCampaign(*manager, row->field);
  StarMap_Model& m = *model;
  m.cur = manager ? manager->CurPveType : PveType::None;
  // LaiEn alone requests the star map award and shows the colony output. Every other value, None
  // included, gets the elite layer.
  if (m.cur == PveType::LaiEn) {
    SwitchAnchoredLayer(DUIManager::UiTag::StarMap);
    StarMapManager::SendGetStarmapAward();
    m.ColonOutPutShowProperty.set(true);
  } else {
    SwitchAnchoredLayer(DUIManager::UiTag::EliteStarMap);
    m.ColonOutPutShowProperty.set(false);
  }
  // Once the delayed first set-up has run, later calls set the stars and choose one at once,
  // without timers and without the mission check.
  if (m.initStar) {
    setUpScene(sid, true);
    return;
  }
  // The first set-up waits for the scene; it runs even when the screen hides meanwhile.
  TimeEventManager::Instance().DelyAction(kSceneSetupSeconds, WhileAlive(plat::Ref<StarMap_View>(this), [this, sid] {
    model->initStar = true;
    setUpScene(sid, false);
    // Tested when the timer fires, not when the screen opens. Returning here skips only the
    // choice; the stars are already set and initStar is true, so the next opening does choose a
    // star.
    if (holdsMission(kNoFirstChoiceMission)) return;
    TimeEventManager::Instance().DelyAction(
        kFirstChoiceSeconds, WhileAlive(plat::Ref<StarMap_View>(this), [sid] {
          if (StarMapBehaviour* map = StarMapBehaviour::instance.get()) map->SelectStar(sid);
        }));
  }));
}

void StarMap_View::setUpScene(std::int16_t sid, bool choose) {
  StarMapBehaviour* map = StarMapBehaviour::instance.get();
  if (!map) return;
  // The stars are set before one is selected, in the same order as in the delayed first opening,
  // where the choice is left to a second timer.
  map->SetStar();
  if (choose) map->SelectStar(sid);
}

void StarMap_View::hide() {
  StarMap_Model& m = *model;
  m.autoEnterBattle = false;
  m.RemoveListener();
  // Dropping the cached camera makes starMapCamera look it up again after the next opening.
  starMapCamera_ = {};
  StarBehaviour::lastSelect(nullptr);
  // Must be read before CurrentStar is cleared on the next line, or the screen would always reopen
  // without a remembered star. With no star chosen it becomes 0.
  lastSid = m.CurrentStar() ? m.CurrentStar()->sid : std::int16_t{0};
  m.CurrentStar(nullptr);
  SwitchAnchoredLayer(DUIManager::UiTag::None);
  showHomeOrbit(true);
  SetActiveWhenChanged(sceneObject("Starmap"), false);
  m.ShowOutputPanelProperty.set(false);
  UIInterface::hide();
}

void StarMap_View::back() {
  // Set even when there is no UI manager to navigate with.
  BattleManager::sceneState = BattleState::BATTLE_END;
  Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
  if (!panels) return;
  // While the guide mission is in the local dictionary, going back jumps to the region choice
  // instead of the previous panel.
  if (MissionManager::localGuideMissionDic.contains(kRegionGuideMission)) {
    panels->Jump(Corvane::UI::UiTag::SelectStarMap);
  } else {
    panels->Back();
  }
}

void StarMap_View::Clear() {
  if (model) model->TranscriptInfoList.clear();
}

plat::Camera* StarMap_View::starMapCamera() {
  // A failed lookup leaves the reference empty, so the next call tries again; LateUpdate skips its
  // work until then.
  if (!starMapCamera_) {
    plat::GameObject* root = sceneObject("Starmap");
    plat::GameObject* object = root ? root->FindChild("starMapCamera") : nullptr;
    starMapCamera_ = plat::Ref<plat::Camera>(object ? object->GetComponent<plat::Camera>() : nullptr);
  }
  return starMapCamera_.get();
}

plat::ui::UiCamera* StarMap_View::uiCamera() {
  if (!uiCamera_) {
    const SceneReference* scene = SceneReference::Instance();
    uiCamera_ = plat::Ref<plat::ui::UiCamera>(scene ? scene->Get2DCamera<plat::ui::UiCamera>() : nullptr);
  }
  return uiCamera_.get();
}

void StarMap_View::LateUpdate() {
  // With no chosen star the panel is left where it was.
  if (!model || !model->CurrentStar()) return;
  plat::GameObject* star = model->starBehavior.get();
  plat::GameObject* panel = infopos.get();
  plat::Camera* camera = starMapCamera();
  plat::ui::UiCamera* ui = uiCamera();
  if (!star || !panel || !camera || !ui) return;
  plat::Vector3 anchor = star->transform().position();
  // The drop is taken in the star map's world space, before projection: a star at y 200 gives an
  // anchor at y 70. The distance seen on screen therefore depends on the star map camera.
  anchor.y -= kInfoPanelDrop;
  const plat::Vector3 world = ui->ScreenToWorldPoint(camera->WorldToScreenPoint(anchor));
  panel->transform().setPosition(world);
  plat::Vector3 local = panel->transform().localPosition();
  // The converted point brings its own depth. Zeroing the local z puts the panel back in its
  // parent's plane while keeping x and y.
  local.z = 0.0f;
  panel->transform().setLocalPosition(local);
}

CORVANE_HOOK_SLOT("StarMap_View", showMainStatusBar, StarMap_View::showMainStatusBar);
