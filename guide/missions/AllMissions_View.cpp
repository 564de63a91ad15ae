/*
 * Switches between three tabs kept in an array indexed by page id and copies the red-dot flags
 * into bound properties. Awake finds the tabs and hands them to the model, whose SetPanelID hides
 * the old tab and shows the new one. Decisions rest on curPanelID, while PanelID is its bound
 * copy, so the two are written together. Opening the window subscribes to dot changes, refreshes
 * the daily and achievement data and then picks a page; hiding it resets both ids so that the next
 * opening starts from none.
 */
#include "guide/missions/AllMissions_View.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/scene/SceneReference.h"
#include "guide/missions/AllAchieves_View.h"
#include "guide/missions/DailyMissions_View.h"
#include "guide/missions/MainMission_View.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/shell/RedPointManager.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIManager.h"

namespace {

// A missing child or component gives an empty Ref, so a layout lacking one tab still leaves the
// others working.
template <class View>
plat::Ref<View> overviewChild(plat::GameObject& root, std::string_view path) {
  plat::GameObject* object = root.FindChild(path);
  return plat::Ref<View>(object ? object->GetComponent<View>() : nullptr);
}

void hideAllEffects() {
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
}

}  // namespace

AllMissions_Model::AllMissions_Model(plat::Ref<AllMissions_View> view, std::array<plat::Ref<UISubInterface>, 3> views)
    : viewList(std::move(views)), view_(std::move(view)) {
  registerProperty("ShowMyself", ShowMyself);
  registerProperty("PanelID", PanelID);
  registerProperty("MissionNew", MissionNew);
  registerProperty("DailyMissionNew", DailyMissionNew);
  registerProperty("AchieveNew", AchieveNew);
  registerProperty("PlayerID", PlayerID);
  registerProperty("Title", Title);
  registerProperty("Content", Content);
  registerProperty("CoinCount", CoinCount);
  registerCommand("OptionMainMission", [this] { OptionMainMission(); });
  registerCommand("OptionDailyMission", [this] { OptionDailyMission(); });
  registerCommand("OptionAchievement", [this] { OptionAchievement(); });
  // Read once, at construction; without a player at that moment the property stays empty.
  if (const Player* p = Player::player.get()) PlayerID.set(p->UserId());
}

void AllMissions_Model::SetPanelID(std::int32_t id) {
  // Handled ahead of the range test, which would reject -1 as a page.
  if (id == noPanel) {
    curPanelID = noPanel;
    PanelID.set(noPanel);
    return;
  }
  // Choosing the current page again doesn't run its ShowMySelf a second time, so its list and
  // tweens aren't restarted.
  if (id == curPanelID) return;
  if (id < 0 || id >= static_cast<std::int32_t>(viewList.size())) return;  // callers pass no other page
  // Going from 0 to 2 hides viewList[0], sets both ids to 2 and shows viewList[2]. Coming from
  // none there is nothing to hide.
  if (curPanelID != noPanel) {
    if (UISubInterface* old = viewList[static_cast<std::size_t>(curPanelID)].get()) old->HideMySelf();
  }
  curPanelID = id;
  PanelID.set(id);
  if (UISubInterface* shown = viewList[static_cast<std::size_t>(id)].get()) shown->ShowMySelf({});
}

void AllMissions_Model::RefreshRedPoint() {
  // The cast of a null pointer is null too, so one test covers a manager that isn't there and one
  // of another class. The dots then keep their values.
  auto* dots = dynamic_cast<RedPointManager*>(GeneralManager::FindManager("RedPointManager"));
  if (!dots) return;
  const RedPointManager::Flags& flags = dots->redPoints();
  MissionNew.set(flags[static_cast<std::size_t>(RedPointType::MissionNew)]);
  DailyMissionNew.set(flags[static_cast<std::size_t>(RedPointType::DailyMissionNew)]);
  AchieveNew.set(flags[static_cast<std::size_t>(RedPointType::AchieveNew)]);
}

void AllMissions_Model::SetRedPoint(std::int32_t type, bool isNew) {
  switch (static_cast<RedPointType>(type)) {
    case RedPointType::MissionNew: MissionNew.set(isNew); break;
    case RedPointType::DailyMissionNew: DailyMissionNew.set(isNew); break;
    case RedPointType::AchieveNew: AchieveNew.set(isNew); break;
    default: break;
  }
}

void AllMissions_Model::AddListener() {
  // Showing the window twice without hiding it would otherwise leave two subscriptions handling
  // each dot change.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_RedPoint, Listener<RedPointType, bool>(this, "overview dots", [this](RedPointType type, bool isNew) {
        SetRedPoint(static_cast<std::int32_t>(type), isNew);
      })));
}

void AllMissions_View::Awake() {
  mainMissionView = overviewChild<MainMission_View>(gameObject(), "Layout/ContentBox/MainMission/MainMission");
  dailyMissionView = overviewChild<DailyMissions_View>(gameObject(), "Layout/ContentBox/DailyMissions/Mission");
  allAchieveView = overviewChild<AllAchieves_View>(gameObject(), "Layout/ContentBox/Achieves/AllAchieves");
  mtween = overviewChild<plat::ui::PlayTween>(gameObject(), "Layout/Left");
  // The order of this array gives the page ids their meaning: 0 the chapter tab, 1 the daily tab,
  // 2 the achievements. It must match the panel constants of the model.
  model = std::make_shared<AllMissions_Model>(
      plat::Ref<AllMissions_View>(this),
      std::array<plat::Ref<UISubInterface>, 3>{plat::Ref<UISubInterface>(mainMissionView.get()),
                                               plat::Ref<UISubInterface>(dailyMissionView.get()),
                                               plat::Ref<UISubInterface>(allAchieveView.get())});
  initContext(model);
}

void AllMissions_View::OnDestroy() {
  if (model) model->RemoveListener();
}

void AllMissions_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  // Subscribed before the tabs below recompute their data: RefreshRedPoint copies the flags once,
  // ahead of them, and later changes come in through E_RedPoint.
  model->AddListener();
  MissionManager::EnterMissionView();
  if (BGMManager* music = BGMManager::Instance()) music->switchBGM(BGMManager::BgmTag::mainBGM);
  Corvane::UI::UIInterface::show({});
  model->ShowMyself.set(true);
  if (plat::ui::PlayTween* tween = mtween.get()) tween->Play(true);
  model->RefreshRedPoint();
  // Both tabs are brought up to date even when another page opens, because their dots are visible
  // from every page.
  if (DailyMissions_View* daily = dailyMissionView.get(); daily && daily->model) daily->model->refreshMissions();
  if (AllAchieves_View* achieves = allAchieveView.get(); achieves && achieves->model) achieves->model->RefreshAllNew();
  // Empty arguments lead to the chapter tab. A page of -1 opens none, and an id outside 0 to 2 is
  // ignored by SetPanelID.
  const std::int32_t* page = args.empty() ? nullptr : Corvane::UI::ArgAt<std::int32_t>(args, 0);
  if (!page) model->OptionMainMission();
  else model->SetPanelID(*page);
}

void AllMissions_View::hide() {
  if (model) {
    model->RemoveListener();
    // Without this reset, leaving on page 1 and opening on page 1 again would stop at SetPanelID's
    // same-page test, and the tab would stay hidden.
    model->curPanelID = AllMissions_Model::noPanel;
    model->PanelID.set(AllMissions_Model::noPanel);
    model->ShowMyself.set(false);
  }
  hideAllEffects();
  // All three are told to hide, since after back() the current id is already none and no longer
  // says which tab is visible.
  if (MainMission_View* view = mainMissionView.get()) view->HideMySelf();
  if (DailyMissions_View* view = dailyMissionView.get()) view->HideMySelf();
  if (AllAchieves_View* view = allAchieveView.get()) view->HideMySelf();
  Corvane::UI::UIInterface::hide();
}

void AllMissions_View::back() {
  // Only the ids are reset here; the tab itself is hidden in hide().
  if (model) model->SetPanelID(AllMissions_Model::noPanel);
  hideAllEffects();
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(true);
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}
