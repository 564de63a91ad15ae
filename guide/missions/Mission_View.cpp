/*
 * Puts the player's listed missions into the mission tab's rows and keeps the refresh countdown
 * text current. The view builds the model in Awake; MissionShow then subscribes it to its events,
 * starts a one-second routine and rebuilds the rows, and MissionHide ends the subscriptions and
 * the routine. Model and view share the isvisible flag, which the model reads through its
 * reference to the view to decide whether a refresh makes a sound.
 */
#include "guide/missions/Mission_View.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/missions/MissionRefreshCountdown.h"
#include "ui/shell/UIManager.h"

namespace {

// Starting and stopping must use this same name, or the countdown would go on running after the
// tab is off.
constexpr const char* kRefreshLoop = "refreshMissionTime";
// The commander list's reward: L^1.5, coin scaled, in decimal digits.
constexpr MissionRowLook kCommanderLook{{1.5f, true}, false, true, nullptr};

}  // namespace

MissionData::MissionData(std::shared_ptr<Mission> mission) : MissionRowData(std::move(mission), kCommanderLook) {}

Mission_Model::Mission_Model(plat::Ref<Mission_View> view) : MissionRowsModel("MissionList", "mission tab"), view_(std::move(view)) {
  registerProperty("ShowMissionTime", ShowMissionTime);
  registerProperty("MissionRefreshTime", MissionRefreshTime);
}

bool Mission_Model::Listed(const Mission& mission) { return !mission.RewardGotten && !GuideOrChapterMission(mission); }

void Mission_Model::refreshMissions(bool) {
  std::vector<std::shared_ptr<Mission>> shown;
  // With no player or no mission map the vector stays empty, and showMissions still runs, so the
  // rows follow that too.
  if (const Player* p = Player::player.get(); p && p->Missions()) {
    for (const auto& [sid, m] : *p->Missions()) {
      if (m && Listed(*m)) shown.push_back(m);
    }
  }
  showMissions(shown);
}

std::shared_ptr<MissionRowData> Mission_Model::makeRow(const std::shared_ptr<Mission>& m) {
  return std::make_shared<MissionData>(m);
}

bool Mission_Model::appends(const Mission& m) const {
  // The type is compared as an unsigned byte, as GuideOrChapterMission does, so 1 and 3 are
  // refused here and other values pass.
  const auto type = static_cast<std::uint8_t>(m.type);
  return type != 1 && type != 3;
}

bool Mission_Model::claimEffect(const Mission& m) const { return CommanderWindowCurrent() && appends(m); }

bool Mission_Model::refreshSound() const {
  const Mission_View* v = view_.get();
  return v && v->isvisible;
}

void Mission_Model::refreshMissionTime() {
  const std::optional<std::string> left = MissionRefreshCountdown(MissionCountdownLook::TimeOnly);
  ShowMissionTime.set(left.has_value());
  // When no countdown runs, the text keeps its last value; ShowMissionTime going false is what
  // tells the page not to show it.
  if (left) MissionRefreshTime.set(*left);
}

void Mission_View::Awake() {
  model = std::make_shared<Mission_Model>(plat::Ref<Mission_View>(this));
  initContext(model);
  if (plat::GameObject* top = gameObject().FindChild("Top"))
    mTween = plat::Ref<plat::ui::PlayTween>(top->GetComponent<plat::ui::PlayTween>());
}

void Mission_View::OnDestroy() {
  if (model) model->RemoveListener();
}

void Mission_View::MissionShow() {
  if (!model) return;
  model->AddListener();
  isvisible = true;
  startRefreshLoop();
  model->refreshMissions();
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
  if (plat::ui::PlayTween* tween = listTween.get()) tween->Play(true);
}

void Mission_View::MissionHide() {
  if (!model) return;
  model->RemoveListener();
  isvisible = false;
  StopRoutine(kRefreshLoop);
}

void Mission_View::show(const Corvane::UI::UIArgs& args) { Corvane::UI::UIInterface::show(args); }

void Mission_View::hide() {
  StopRoutine(kRefreshLoop);
  Corvane::UI::UIInterface::hide();
}

void Mission_View::back() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

void Mission_View::Clear() {
  if (model) model->MissionList.clear();
}

void Mission_View::startRefreshLoop() {
  // Stopping first keeps a second MissionShow without a MissionHide between from leaving two loops
  // running.
  StopRoutine(kRefreshLoop);
  StartRoutine(kRefreshLoop, refreshLoop());
}

plat::Routine Mission_View::refreshLoop() {
  for (;;) {
    // The update comes before the wait, so the first countdown text does not lag by a second.
    if (model) model->refreshMissionTime();
    co_await plat::WaitForSeconds{1.0f};
  }
}
