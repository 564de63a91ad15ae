/*
 * Lists the player's open daily missions, lights the daily dot for finished ones and keeps a
 * countdown line current. Each refresh compares a snapshot of the missions with that of the last
 * full refresh; if nothing differs it only relights the dot, otherwise it sorts, filters, refills
 * the rows and stores new snapshots. The view owns the countdown as a named routine, started on
 * show, restarted by E_DAILYMISSION_REFRESH and stopped on hide.
 */
#include "guide/missions/DailyMissions_View.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "player/missions/MissionRedPoint.h"
#include "player/missions/MissionRefreshCountdown.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

// Starting and stopping both go by this name, so they must use the same one.
constexpr const char* kDailyCountdown = "refreshShow";
// The daily list's reward: L^1.2, coin unscaled, abbreviated; the claim's flight from the
// reward's icon.
constexpr MissionRowLook kDailyLook{{1.2f, false}, true, false, "Reward/Shown/uIcon"};

plat::Ref<plat::ui::PlayTween> dailyTweenAt(plat::GameObject& root, std::string_view path) {
  plat::GameObject* object = root.FindChild(path);
  return plat::Ref<plat::ui::PlayTween>(object ? object->GetComponent<plat::ui::PlayTween>() : nullptr);
}

}  // namespace

DailyMissionData::DailyMissionData(std::shared_ptr<Mission> mission, plat::Ref<DailyMissions_View> view)
    : MissionRowData(std::move(mission), kDailyLook), m_view(std::move(view)) {}

DailyMissions_Model::DailyMissions_Model(plat::Ref<DailyMissions_View> view)
    : MissionRowsModel("DailyMissionList", "daily tab"), view_(std::move(view)) {
  registerProperty("ShowMissionTime", ShowMissionTime);
  registerProperty("MissionRefreshTime", MissionRefreshTime);
}

bool DailyMissions_Model::Listed(const Mission& m) {
  // Converted to the unsigned byte form in which the type is compared with the manager's constant.
  const auto type = static_cast<std::uint8_t>(m.type);
  return !m.RewardGotten && type != MissionManager::kCommanderMission && !GuideOrChapterMission(m) &&
         m.subType != MissionManager::kMatchDailySubType;
}

std::vector<DailyMissions_Model::Shown> DailyMissions_Model::shownInputs() {
  std::vector<Shown> inputs;
  const Player* p = Player::player.get();
  if (!p || !p->Missions()) return inputs;
  inputs.reserve(p->Missions()->size());
  // Takes in every mission and not just the listed ones, since a change in an unlisted one can
  // bring it into the list.
  for (const auto& [sid, m] : *p->Missions()) {
    if (!m) continue;
    // The pointer makes a replaced object count as a change even if its fields are equal. The
    // amount uses the same scale as the rows, so a different reward figure also forces a full
    // refresh.
    inputs.push_back({m.get(), m->sid, m->type, m->subType, m->value, m->needValue, m->isPick, m->RewardGotten,
                      m->canRefresh, m->resType, MissionRewardAmount(*m, kDailyLook.scale)});
  }
  return inputs;
}

bool DailyMissions_Model::unchangedSinceLastRefresh(const std::vector<Shown>& inputs) const {
  // Empty input never counts as unchanged, so with no player or no missions the full path runs and
  // clears the rows.
  if (inputs.empty() || inputs != lastInputs_) return false;
  // This list is static and can be reordered outside this model, so its order is checked as well
  // as the missions' fields.
  const auto& sorted = MissionManager::dailyMissionList;
  // Equal sizes are settled first, which keeps the indexed loops below within both lists.
  if (sorted.size() != lastSorted_.size() || rows.size() != lastRows_.size()) return false;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i].get() != lastSorted_[i]) return false;
  }
  // A row shows its mission as the last refresh left it, unless a tap hid its refresh button.
  for (std::size_t i = 0; i < lastRows_.size(); ++i) {
    const MissionRowData* row = rows.ptrAt(i);
    if (!row || row->mission.get() != lastRows_[i] || row->CanRefresh.get() != row->mission->canRefresh) return false;
  }
  return true;
}

void DailyMissions_Model::refreshMissions(bool) {
  // Switched off ahead of both paths, so the dot stays dark when no listed mission is finished.
  SetMissionRedPoint(RedPointType::DailyMissionNew, false);
  std::vector<Shown> inputs = shownInputs();
  if (unchangedSinceLastRefresh(inputs)) {
    // The dot lit once per finished row, as the full refresh does.
    for (std::size_t i = 0; i < lastFinished_; ++i) SetMissionRedPoint(RedPointType::DailyMissionNew, true);
    return;
  }
  // Has to come before the loop, which takes the rows' order from dailyMissionList.
  MissionManager::SortMissionList(false);
  std::vector<std::shared_ptr<Mission>> shown;
  // Counted afresh for the quick path, which has no loop over the missions and relies on this
  // number to relight the dot.
  lastFinished_ = 0;
  for (const auto& m : MissionManager::dailyMissionList) {
    if (!m || !Listed(*m)) continue;
    if (m->State() == Mission::MissionState::finished) {
      SetMissionRedPoint(RedPointType::DailyMissionNew, true);
      ++lastFinished_;
    }
    shown.push_back(m);
  }
  showMissions(shown);
  // The snapshots are stored only after showMissions, so that they describe the rows now on
  // screen.
  lastInputs_ = std::move(inputs);
  lastSorted_.clear();
  // Holds the whole sorted list, while lastRows_ holds just the rows: with eight missions sorted
  // and five listed, the sizes are 8 and 5. The pointers serve for comparison only and keep no
  // mission alive.
  for (const auto& m : MissionManager::dailyMissionList) lastSorted_.push_back(m.get());
  lastRows_.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) lastRows_.push_back(rows.ptrAt(i)->mission.get());
}

std::shared_ptr<MissionRowData> DailyMissions_Model::makeRow(const std::shared_ptr<Mission>& m) {
  return std::make_shared<DailyMissionData>(m, view_);
}

// Unlike Listed, this looks neither at RewardGotten nor at the match subtype, so a row let in here
// can be gone after the next full refresh.
bool DailyMissions_Model::appends(const Mission& m) const {
  return static_cast<std::uint8_t>(m.type) != MissionManager::kCommanderMission && !GuideOrChapterMission(m);
}

bool DailyMissions_Model::claimEffect(const Mission& m) const { return !GuideOrChapterMission(m); }

void DailyMissions_Model::addOwnListeners() {
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_DAILYMISSION_REFRESH, Listener<>(this, "daily tab countdown", [this] {
                                                       // The restarted routine updates the countdown line
                                                       // before its first wait, so the old time doesn't
                                                       // linger for the rest of a second.
                                                       if (DailyMissions_View* view = view_.get()) view->Start_refreshShow();
                                                       refreshMissions();
                                                     })));
}

void DailyMissions_Model::refreshMissionTime() {
  const std::optional<std::string> line = MissionRefreshCountdown(MissionCountdownLook::GreyLabel);
  // Without a line the label is hidden and its old text left in place; the text is replaced when a
  // line is available again.
  ShowMissionTime.set(line.has_value());
  if (line) MissionRefreshTime.set(*line);
}

void DailyMissions_View::Awake() {
  model = std::make_shared<DailyMissions_Model>(plat::Ref<DailyMissions_View>(this));
  initContext(model);
  mTween = dailyTweenAt(gameObject(), "Top");
  listTween = dailyTweenAt(gameObject(), "MissionScroll/List");
}

void DailyMissions_View::OnDestroy() {
  if (model) model->RemoveListener();
}

void DailyMissions_View::ShowMySelf(const Corvane::UI::UIArgs& args) {
  if (!CanShow()) return;
  model->AddListener();
  Start_refreshShow();
  // Runs before the tweens start, so they play over the current rows.
  model->refreshMissions();
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
  if (plat::ui::PlayTween* tween = listTween.get()) tween->Play(true);
  UISubInterface::ShowMySelf(args);
}

void DailyMissions_View::HideMySelf() {
  if (!CanHide()) return;
  model->RemoveListener();
  // The routine has no end of its own and would go on updating the line of a hidden tab.
  Stop_refreshShow();
  UISubInterface::HideMySelf();
}

void DailyMissions_View::show(const Corvane::UI::UIArgs&) { UISubInterface::show({}); }
void DailyMissions_View::hide() { UISubInterface::hide(); }

void DailyMissions_View::Clear() {
  if (model) model->DailyMissionList.clear();
}

void DailyMissions_View::Start_refreshShow() {
  // Stopping first leaves a single countdown running, however often this is called.
  StopRoutine(kDailyCountdown);
  StartRoutine(kDailyCountdown, refreshShow());
}

void DailyMissions_View::Stop_refreshShow() { StopRoutine(kDailyCountdown); }

void DailyMissions_View::PlayReceiveEffect(const std::string& effectName, const std::string& effectName2,
                                           const plat::Vector3& startPos, const plat::Vector3& endPos) {
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->PlayReceiveEffect(effectName, effectName2, startPos, endPos);
}

plat::Routine DailyMissions_View::refreshShow() {
  for (;;) {
    // The model is tested on each pass, and the update comes before the wait, so the line is
    // filled as soon as the routine runs.
    if (model) model->refreshMissionTime();
    co_await plat::WaitForSeconds{1.0f};
  }
}
