/*
 * Gives the mission tabs their common row and list behaviour. AddListener ties the award, refresh
 * and replace events to the rows, while a derived model decides how a row is made, which missions
 * may be appended and which claims play an effect. A row's claim only sends the request; the row
 * leaves the list when the award event brings success.
 */
#include "guide/missions/MissionRow.h"

#include <string_view>
#include <utility>

#include "core/EGameEvent.h"
#include "core/tools/NumberTexts.h"
#include "platform/bind/ListRefresh.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

// The temporary effect at the world position of the row's widget or one of its children.
void rowEffect(const plat::Ref<plat::GameObject>& widget, const char* child, std::string_view effect) {
  plat::GameObject* object = widget.get();
  // Without a child name the effect is placed at the widget itself.
  if (object && child) object = object->FindChild(child);
  UIEffectManager::ShowTemporaryEffectAt(effect, object);
}

std::string textOrNull(const std::string& key) { return key.empty() ? "null" : plat::ui::Localization::Get(key); }

}  // namespace

bool GuideOrChapterMission(const Mission& m) {
  const auto type = static_cast<std::uint8_t>(m.type);
  return type == 1 || type == 3 || type == 5;
}

bool CommanderWindowCurrent() {
  const auto* ui = Corvane::UI::UIManager::Instance();
  return ui && ui->currentTag == Corvane::UI::UiTag::Commander;
}

MissionRowData::MissionRowData(std::shared_ptr<Mission> mission, MissionRowLook look) : look_(look) {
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

std::shared_ptr<MissionRowData> MissionRowData::BlankSample() {
  return std::shared_ptr<MissionRowData>(new MissionRowData(std::make_shared<Mission>(), MissionRowLook{}));
}

// A null mission is stored as well: the row keeps its last texts, and both of its commands then do
// nothing.
void MissionRowData::Refresh(std::shared_ptr<Mission> fresh, bool) {
  mission = std::move(fresh);
  const Mission* m = mission.get();
  if (!m) return;
  MissionTitle.set(textOrNull(m->name));
  CanRefresh.set(m->canRefresh);
  MissionInfo.set(textOrNull(m->info));
  Count.set(plat::text::Format("{0:N0}/{1:N0}", m->value, m->needValue));
  ResType = m->resType;
  IsAvaliable.set(m->State() == Mission::MissionState::finished);
  const std::optional<std::int32_t> amount = MissionRewardAmount(*m, look_.scale);
  if (amount) {
    shownAmount_ = amount;
    MineAward.set(look_.abbreviate ? NumberTexts::GetNumberAbbreviation(*amount) : std::to_string(*amount));
  }
  switch (ResType) {
    case RES_METAL: ResIcon.set("IC_mineral"); break;
    case RES_CRYSTAL: ResIcon.set("IC_crystal_01"); break;
    case RES_COIN: ResIcon.set("IC_Umoney_01"); break;
    default: break;  // the icon stays
  }
  // Decides what a reused row shows when the new mission yields no amount. After an amount of 50,
  // a look with keepShownReward still shows the 50, while any other look hides the reward. A known
  // amount of 0 hides it in both cases.
  const std::optional<std::int32_t> shown = look_.keepShownReward ? shownAmount_ : amount;
  IsShowReward.set(shown && *shown != 0);
}

void MissionRowData::getAward() {
  const Mission* m = mission.get();
  if (!m) return;
  const char* refusal = nullptr;
  // An unfinished mission is refused before the stores are looked at. FullRewardStore gives 0 when
  // nothing is in the way; otherwise its resource type picks the warning.
  if (m->State() != Mission::MissionState::finished) refusal = "not_mission_goal";
  else if (const std::int32_t full = FullRewardStore(*m)) refusal = full == RES_CRYSTAL ? "CrystalFull" : "MetalFull";
  if (refusal) {
    Corvane::UI::UITopManager::popWarning(refusal);
    return;
  }
  MissionManager::GetAward(m->sid);
  // The flight does not wait for the claim's answer. A look without a start child has no flight.
  if (!look_.flightFrom) return;
  plat::GameObject* widget = itemObject.get();
  plat::GameObject* from = widget ? widget->FindChild(look_.flightFrom) : nullptr;
  if (UIEffectManager* effects = UIEffectManager::Instance(); effects && from) effects->ShowReceiveRes(ResType, *from);
}

void MissionRowData::RefreshClick() {
  if (!mission) return;
  // Switched off at the click, before the request is sent; a successful replacement sets it again
  // from the new mission.
  CanRefresh.set(false);
  if (CommanderWindowCurrent()) rowEffect(itemObject, nullptr, "UI_Eff_mission_refresh");
  // Looked up at the first click and then kept; while it is not found, each click tries again.
  if (!refreshTween) {
    if (plat::GameObject* widget = itemObject.get()) {
      if (plat::GameObject* child = widget->FindChild("refresh"))
        refreshTween = plat::Ref<plat::ui::PlayTween>(child->GetComponent<plat::ui::PlayTween>());
    }
  }
  if (plat::ui::PlayTween* tween = refreshTween.get()) tween->Play(true);
  MissionManager::RefreshOneMission(mission->sid);
}

// The row nearer to its goal sorts first: 3 of 4 against 1 of 2 compares 0.75 with 0.5 and gives
// -1. A row without a mission counts as 0.
int MissionRowData::CompareTo(const MissionRowData& other) const {
  auto ratio = [](const MissionRowData& row) {
    const Mission* m = row.mission.get();
    return m ? static_cast<float>(m->value) / static_cast<float>(m->needValue) : 0.0f;
  };
  return ratio(*this) > ratio(other) ? -1 : 1;
}

MissionRowsModel::MissionRowsModel(const char* listName, const char* tag) : tag_(tag) {
  rows.setAutoSelect(false);
  registerCollection(listName, rows);
}

void MissionRowsModel::AddListener() {
  using E = EGameEvent;
  // Drops the earlier subscriptions, so a repeated call does not double the listeners. The derived
  // model's own are added at the end, after this clearing.
  RemoveListener();
  const std::string tag(tag_);
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_MISSION_GET_AWARD_RSP, Listener<bool, std::int16_t>(this, tag + " award", [this](bool ok, std::int16_t sid) {
       // The claimed row is removed before the rebuild, because its effect needs the row that
       // still holds this sid and its widget.
       if (ok) OnGetAward(sid);
       refreshMissions();
     }));
  on(E::E_MISSION_REFRESH, Listener<>(this, tag + " refresh", [this] {
       if (refreshSound()) SoundKit::playSound("SE_mission_add");
       const Player* p = Player::player.get();
       if (!p || !p->Missions()) return;
       const Player::MissionMap missions = *p->Missions();  // a row's refresh must not see the map change
       for (const auto& [sid, m] : missions) refreshMission(m);
     }));
  on(E::E_MISSION_REPLACE, Listener<bool, std::int16_t, std::shared_ptr<Mission>>(
                               this, tag + " replace",
                               [this](bool ok, std::int16_t oldSid, const std::shared_ptr<Mission>& m) {
                                 if (ok) replaceMission(oldSid, m);
                                 else refreshMissions();
                               }));
  addOwnListeners();
}

void MissionRowsModel::showMissions(const std::vector<std::shared_ptr<Mission>>& missions) {
  RefreshListInPlace(
      rows, missions, [this](const std::shared_ptr<Mission>& m) { return makeRow(m); },
      [](MissionRowData& row, const std::shared_ptr<Mission>& m) { row.Refresh(m); });
}

void MissionRowsModel::refreshMission(const std::shared_ptr<Mission>& m) {
  if (!m) return;
  for (const auto& row : rows.items()) {
    if (row->mission && row->mission->sid == m->sid) {
      row->Refresh(m);
      return;
    }
  }
  // The append rule applies only to a mission without a row; one already listed is refreshed
  // whatever its type or state. A mission whose reward is taken gets no new row.
  if (!m->RewardGotten && appends(*m)) rows.add(makeRow(m));
}

// The row is found by the old sid and takes the new mission in place, so it keeps its position. If
// no row holds the old sid, nothing is added.
void MissionRowsModel::replaceMission(std::int16_t missionSid, const std::shared_ptr<Mission>& newMission) {
  if (!newMission) return;
  for (const auto& row : rows.items()) {
    if (row->mission && row->mission->sid == missionSid) {
      row->Refresh(newMission);
      return;
    }
  }
}

void MissionRowsModel::OnGetAward(std::int16_t sid) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    MissionRowData& row = *rows.ptrAt(i);
    if (!row.mission || row.mission->sid != sid) continue;
    // Must precede the removal, since the effect is placed at the row's widget and the reference
    // is not to be used once the row has left the list.
    if (claimEffect(*row.mission)) rowEffect(row.itemObject, "Reward", "UI_Eff_mission_rec");
    rows.removeAt(i);
    return;
  }
}
