/*
 * Shows the player's unclaimed missions outside types 1, 3 and 5 as a bound list with a refresh
 * countdown. MissionShow subscribes the model to the mission events, starts the one-second
 * countdown loop and fills the list; MissionHide ends the subscriptions and the loop. Events then
 * refill, replace or remove single rows by row id, or rebuild the whole list. Each row turns its
 * mission into bound texts and flags and hands its clicks to MissionManager. Rows share their
 * missions with the player's map, so a row's texts change only when Refresh runs again.
 */
#include "player/missions/Mission_View.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "core/EGameEvent.h"
#include "platform/bind/ListRefresh.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "player/missions/MissionReward.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

// Starting and stopping must use the same name, or the running loop would not be found.
constexpr const char* kRefreshLoop = "refreshMissionTime";
// The commander list's reward: L^1.5, coin scaled.
constexpr MissionRewardScale kCommanderScale{1.5f, true};

bool commanderWindowCurrent() {
  const auto* ui = Corvane::UI::UIManager::Instance();
  return ui && ui->currentTag == Corvane::UI::UiTag::Commander;
}

// The temporary effect at the world position of the row's widget or one of its children.
void rowEffect(const plat::Ref<plat::GameObject>& widget, const char* child, const char* effect) {
  // A null child name means the widget itself. Without a widget, the named child or the effect
  // manager, no effect is shown.
  plat::GameObject* object = widget.get();
  if (object && child) object = object->FindChild(child);
  UIEffectManager* effects = UIEffectManager::Instance();
  if (object && effects) effects->ShowTemporaryEffect(effect, object->transform().position());
}

std::string textOrNull(const std::string& key) { return key.empty() ? "null" : plat::ui::Localization::Get(key); }

// Guide (1), local guide (3) and chapter (5) missions, compared as an unsigned byte.
bool guideOrChapter(const Mission& m) {
  const auto type = static_cast<std::uint8_t>(m.type);
  return type == 1 || type == 3 || type == 5;
}

}  // namespace

// A null mission is accepted: everything is still registered, but Refresh returns before setting
// any value.
MissionData::MissionData(std::shared_ptr<Mission> mission) {
  registerProperty("MissionTitle", MissionTitle);
  registerProperty("MissionInfo", MissionInfo);
  registerProperty("Count", Count);
  registerProperty("IsAvaliable", IsAvaliable);
  registerProperty("IsShowReward", IsShowReward);
  registerProperty("CanRefresh", CanRefresh);
  registerProperty("ResIcon", ResIcon);
  registerProperty("MineAward", MineAward);
  registerCommand("getAward", [this] { getAward(); });
  registerCommand("RefreshClick", [this] { RefreshClick(); });
  Refresh(std::move(mission));
}

// The mission is stored before the null test, so a null one detaches the row while the texts
// already shown stay. The unnamed flag has no effect.
void MissionData::Refresh(std::shared_ptr<Mission> fresh, bool) {
  mission = std::move(fresh);
  const Mission* m = mission.get();
  if (!m) return;
  MissionTitle.set(textOrNull(m->name));
  CanRefresh.set(m->canRefresh);
  MissionInfo.set(textOrNull(m->info));
  Count.set(plat::text::Format("{0:N0}/{1:N0}", m->value, m->needValue));
  ResType = m->resType;
  IsAvaliable.set(m->State() == Mission::MissionState::finished);
  // When no amount comes back, for example for a type 2 mission without a command centre, the
  // earlier text stays and is what the check below reads.
  if (const auto amount = MissionRewardAmount(*m, kCommanderScale)) MineAward.set(std::to_string(*amount));
  switch (ResType) {
    case RES_METAL: ResIcon.set("IC_mineral"); break;
    case RES_CRYSTAL: ResIcon.set("IC_crystal_01"); break;
    case RES_COIN: ResIcon.set("IC_Umoney_01"); break;
    default: break;  // the icon stays
  }
  // An amount never set (or not a number) counts as none.
  const std::string shown = MineAward.get();
  std::int64_t amount = 0;
  const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), amount);
  // The whole text must parse as a nonzero number: "120" shows the reward, while "0", "12a" and an
  // empty text hide it.
  IsShowReward.set(error == std::errc() && end == shown.data() + shown.size() && amount != 0);
}

// An unfinished mission is refused before the store is looked at, so at most one warning pops up.
// The row itself is not changed here; it goes when the award event arrives.
void MissionData::getAward() {
  const Mission* m = mission.get();
  if (!m) return;
  const char* refusal = nullptr;
  if (m->State() != Mission::MissionState::finished) refusal = "not_mission_goal";
  else if (const std::int32_t full = FullRewardStore(*m)) refusal = full == RES_CRYSTAL ? "CrystalFull" : "MetalFull";
  if (refusal) {
    Corvane::UI::UITopManager::popWarning(refusal);
    return;
  }
  MissionManager::GetAward(m->sid);
}

void MissionData::RefreshClick() {
  if (!mission) return;
  // Stays off until the next Refresh copies the flag from the mission again.
  CanRefresh.set(false);
  if (commanderWindowCurrent()) rowEffect(itemObject, nullptr, "UI_Eff_mission_refresh");
  // The tween is looked up on first use and kept. While the widget or its child is not there, each
  // click tries again.
  if (!refreshTween) {
    if (plat::GameObject* widget = itemObject.get()) {
      if (plat::GameObject* child = widget->FindChild("refresh"))
        refreshTween = plat::Ref<plat::ui::PlayTween>(child->GetComponent<plat::ui::PlayTween>());
    }
  }
  if (plat::ui::PlayTween* tween = refreshTween.get()) tween->Play(true);
  MissionManager::RefreshOneMission(mission->sid);
}

// Negative when this row is further along: 3 of 4 (0.75) comes ahead of 1 of 2 (0.5). A row
// without a mission counts as 0.
int MissionData::CompareTo(const MissionData& other) const {
  auto ratio = [](const MissionData& row) {
    const Mission* m = row.mission.get();
    return m ? static_cast<float>(m->value) / static_cast<float>(m->needValue) : 0.0f;
  };
  return ratio(*this) > ratio(other) ? -1 : 1;
}

Mission_Model::Mission_Model(plat::Ref<Mission_View> view) : view_(std::move(view)) {
  MissionList.setAutoSelect(false);
  registerCollection("MissionList", MissionList);
  registerProperty("ShowMissionTime", ShowMissionTime);
  registerProperty("MissionRefreshTime", MissionRefreshTime);
}

bool Mission_Model::Listed(const Mission& mission) { return !mission.RewardGotten && !guideOrChapter(mission); }

// Starts with RemoveListener so that a second MissionShow does not leave two sets of listeners
// answering the same event.
void Mission_Model::AddListener() {
  using E = EGameEvent;
  RemoveListener();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_MISSION_GET_AWARD_RSP, Listener<bool, std::int16_t>(this, "mission tab award", [this](bool ok, std::int16_t sid) {
       // The claimed row goes first, while its widget can still place the effect. The rebuild then
       // runs whether or not the claim succeeded.
       if (ok) OnGetAward(sid);
       refreshMissions();
     }));
  on(E::E_MISSION_REFRESH, Listener<>(this, "mission tab refresh", [this] {
       if (const Mission_View* v = view_.get(); v && v->isvisible) SoundKit::playSound("SE_mission_add");
       const Player* p = Player::player.get();
       if (!p || !p->Missions()) return;
       const Player::MissionMap missions = *p->Missions();  // a row's refresh must not see the map change
       for (const auto& [sid, m] : missions) refreshMission(m);
     }));
  on(E::E_MISSION_REPLACE, Listener<bool, std::int16_t, std::shared_ptr<Mission>>(
                               this, "mission tab replace",
                               [this](bool ok, std::int16_t oldSid, const std::shared_ptr<Mission>& m) {
                                 // Success touches only the matching row. A refusal rebuilds the
                                 // list, which sets the refresh flag that RefreshClick turned off
                                 // from the mission again.
                                 if (ok) replaceMission(oldSid, m);
                                 else refreshMissions();
                               }));
}

// Rows follow the map's order. Without a player or a mission map the list to show is empty.
void Mission_Model::refreshMissions(bool) {
  std::vector<std::shared_ptr<Mission>> shown;
  if (const Player* p = Player::player.get(); p && p->Missions()) {
    for (const auto& [sid, m] : *p->Missions()) {
      if (m && Listed(*m)) shown.push_back(m);
    }
  }
  // Both callbacks end in MissionData::Refresh, so a new row and a kept one are filled the same
  // way.
  RefreshListInPlace(
      MissionList, shown, [](const std::shared_ptr<Mission>& m) { return std::make_shared<MissionData>(m); },
      [](MissionData& row, const std::shared_ptr<Mission>& m) { row.Refresh(m); });
}

void Mission_Model::refreshMission(const std::shared_ptr<Mission>& m) {
  if (!m) return;
  // A row already listed is refilled even when its reward has been taken; removing it is left to
  // OnGetAward and the full rebuild.
  for (const auto& row : MissionList.items()) {
    if (row->mission && row->mission->sid == m->sid) {
      row->Refresh(m);
      return;
    }
  }
  const auto type = static_cast<std::uint8_t>(m->type);
  if (type != 1 && type != 3 && !m->RewardGotten) MissionList.add(std::make_shared<MissionData>(m));
}

// The new mission takes over the old one's row, so the place in the list is kept. An old id that
// has no row changes nothing.
void Mission_Model::replaceMission(std::int16_t missionSid, const std::shared_ptr<Mission>& newMission) {
  if (!newMission) return;
  for (const auto& row : MissionList.items()) {
    if (row->mission && row->mission->sid == missionSid) {
      row->Refresh(newMission);
      return;
    }
  }
}

void Mission_Model::OnGetAward(std::int16_t sid) {
  for (std::size_t i = 0; i < MissionList.size(); ++i) {
    MissionData& row = *MissionList.ptrAt(i);
    if (!row.mission || row.mission->sid != sid) continue;
    const auto type = row.mission->type;
    // The effect takes its position from the row's widget, so it must come before the removal.
    if (commanderWindowCurrent() && type != 1 && type != 3) rowEffect(row.itemObject, "Reward", "UI_Eff_mission_rec");
    // Removal shifts the later rows and can end the life of the one referenced here, so the loop
    // returns at once.
    MissionList.removeAt(i);
    return;
  }
}

void Mission_Model::refreshMissionTime() {
  const Player* p = Player::player.get();
  const std::shared_ptr<MissionRefreshEvent> timer = p ? p->missionRefreshEvent : nullptr;
  // Without a timer the time is hidden and its last text is left alone.
  ShowMissionTime.set(timer != nullptr);
  if (timer) MissionRefreshTime.set(Player::getRemainTime(static_cast<std::int32_t>(timer->RemainTime())));
}

// Until this has made the model, MissionShow, MissionHide and Clear do nothing.
void Mission_View::Awake() {
  model = std::make_shared<Mission_Model>(plat::Ref<Mission_View>(this));
  initContext(model);
  if (plat::GameObject* top = gameObject().FindChild("Top"))
    mTween = plat::Ref<plat::ui::PlayTween>(top->GetComponent<plat::ui::PlayTween>());
}

// The listeners capture the model's bare pointer, so they are dropped here too, even when
// MissionHide was not called first.
void Mission_View::OnDestroy() {
  if (model) model->RemoveListener();
}

// May be called again while shown, since listeners and loop are restarted. The full rebuild picks
// up changes whose events came while nothing was subscribed.
void Mission_View::MissionShow() {
  if (!model) return;
  model->AddListener();
  isvisible = true;
  startRefreshLoop();
  model->refreshMissions();
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
  if (plat::ui::PlayTween* tween = listTween.get()) tween->Play(true);
}

// The rows stay in the list; Clear empties it.
void Mission_View::MissionHide() {
  if (!model) return;
  model->RemoveListener();
  isvisible = false;
  StopRoutine(kRefreshLoop);
}

void Mission_View::show(const Corvane::UI::UIArgs& args) { Corvane::UI::UIInterface::show(args); }

void Mission_View::hide() {
  // Stops the countdown only; the listeners and the visible flag belong to MissionHide.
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
  // Stopping first keeps a single loop under this name.
  StopRoutine(kRefreshLoop);
  StartRoutine(kRefreshLoop, refreshLoop());
}

// Updates before the first wait, so the time is right at once instead of a second later. The loop
// has no end of its own and runs until StopRoutine.
plat::Routine Mission_View::refreshLoop() {
  for (;;) {
    if (model) model->refreshMissionTime();
    co_await plat::WaitForSeconds{1.0f};
  }
}
