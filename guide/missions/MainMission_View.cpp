/*
 * Drives the chapter page. The view subscribes its model when shown and unsubscribes it when
 * hidden or destroyed; in between, the model fills rows from the manager's sorted list and award
 * cells from the current chapter. A row's tap jumps to the mission's page or sends a claim, and
 * the answer comes back as a messenger event. A successful chapter claim masks the page and
 * refills the rows in place after a timer; a chapter change masks it and goes through the view's
 * named routine to Delay, which empties both lists before building them anew.
 */
#include "guide/missions/MainMission_View.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/tools/NumberTexts.h"
#include "guide/missions/MissionRow.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "player/missions/MissionRedPoint.h"
#include "player/missions/MissionReward.h"
#include "ui/cells/MissionClaimRow.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

// StartDelay stops and starts the routine under this one name, so a new wait replaces the pending
// one.
constexpr const char* kDelayRoutine = "Delay";
using MissionState = Mission::MissionState;

void setMissionDot(bool on) { SetMissionRedPoint(RedPointType::MissionNew, on); }

// Accepts a text only when all of it is one number: "12" gives 12, while "", "12a", " 12" and a
// value beyond 32 bits give nothing.
std::optional<std::int32_t> parseInt(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

plat::GameObject* child(const plat::Ref<plat::GameObject>& widget, std::string_view path) {
  plat::GameObject* object = widget.get();
  return object ? object->FindChild(path) : nullptr;
}

// The build icon of the last ship of that type in the list, or none.
std::optional<std::string> shipIcon(const ShipFactoryManager::ShipList& ships, std::int8_t type) {
  std::optional<std::string> icon;
  for (const auto& ship : ships) {
    if (ship && ship->type == type) icon = ship->buildIconPath();
  }
  return icon;
}

// Ships are looked up in the yard's caches, small ships before heavy ones; the other kinds come
// from the sample tables. A missing yard, missing tables, an id without a row and an unknown kind
// all end in an empty path.
std::string itemIcon(std::int32_t id, std::int32_t kind) {
  if (kind == ChapterAwardData::shipAward) {
    const ShipFactoryManager* yard = ShipFactoryManager::Find();
    if (!yard) return {};
    const auto type = static_cast<std::int8_t>(id);
    auto icon = shipIcon(yard->smallShipsCache(), type);
    if (!icon) icon = shipIcon(yard->heavyShipsCache(), type);
    return icon.value_or(std::string());
  }
  const auto tables = SampleFactoryComponent::Tables();
  if (!tables) return {};
  const auto sid = static_cast<std::int16_t>(id);
  std::shared_ptr<const Sample> row;
  // A fort returns from inside the switch because its path comes from a method; the other kinds
  // share the row's path field after it.
  switch (kind) {
    case ChapterAwardData::fortAward:
      if (auto fort = tables->fortSample.getInstance(sid)) return fort->buildIconPath();
      return {};
    case ChapterAwardData::materialAward: row = tables->propsSample.get(sid); break;
    case ChapterAwardData::equipmentAward: row = tables->equipmentSample.get(sid); break;
    case ChapterAwardData::timehourGlass: row = tables->timeHourglassSample.get(sid); break;
    default: break;
  }
  return row ? row->path : std::string();
}

}  // namespace

// The type is kept because the chapter change handler passes it to the reward flight that starts
// from this cell.
ChapterAwardData::ChapterAwardData(std::string sprite, std::int32_t count, std::int32_t type) : m_type(type) {
  registerProperty("AwardSprite", AwardSprite);
  registerProperty("Count", Count);
  AwardSprite.set(std::move(sprite));
  Count.set(count);
}

// The kind serves only to find the icon and is not kept: m_type stays 0 for an item cell. An id
// text that is not a number leaves the sprite unset, but the count is still shown.
ChapterAwardData::ChapterAwardData(std::string_view id, std::int32_t count, std::int32_t kind) {
  registerProperty("AwardSprite", AwardSprite);
  registerProperty("Count", Count);
  Count.set(count);
  if (const auto sid = parseInt(id)) AwardSprite.set(itemIcon(*sid, kind));
}

void ChapterAwardData::PlayTween() {
  plat::GameObject* widget = itemObject.get();
  if (auto* tween = widget ? widget->GetComponent<plat::ui::PlayTween>() : nullptr) tween->Play(true);
}

MainMissionData::MainMissionData(std::shared_ptr<Mission> fresh, plat::Ref<MainMission_View> view)
    : m_view(std::move(view)) {
  registerProperty("ResIcon", ResIcon);
  registerProperty("MineAward", MineAward);
  registerCommand("getAward", [this] { getAward(); });
  Refresh(std::move(fresh));
}

// A null mission is stored too: the row keeps its last texts, and getAward and SureGet then do
// nothing.
void MainMissionData::Refresh(std::shared_ptr<Mission> fresh, bool) {
  mission = std::move(fresh);
  const Mission* m = mission.get();
  if (!m) return;
  ShowTexts(*m);
  ResType = m->resType;
  ShowButton(*m, {"#b88d29", "go", false});
  std::optional<std::int32_t> amount;
  switch (ResType) {
    case RES_COIN: ResIcon.set("IC_Umoney_01"), amount = m->coin; break;
    case RES_CRYSTAL: ResIcon.set("IC_crystal_01"), amount = m->crystal; break;
    case RES_METAL: ResIcon.set("IC_mineral"), amount = m->metal; break;
    default: break;  // icon and amount stay
  }
  // The optional separates an amount of 0, which is written, from an unknown resource type, which
  // leaves the last text in place.
  if (amount) MineAward.set(NumberTexts::GetNumberAbbreviation(*amount));
}

void MainMissionData::getAward() {
  const Mission* m = mission.get();
  if (!m) return;
  const MissionState state = m->State();
  if (state == MissionState::notFinish) {
    // Opens the mission's page once the row's tap has shown; nothing once the row has gone.
    std::weak_ptr<MainMissionData> row = weak_from_this();
    // The row is held weakly, so a pending jump does not keep it alive. The mission is read when
    // the delay ends, not at the tap: if Refresh has given the row another one meanwhile, that
    // one's page opens.
    jump_ = TimeEventManager::Instance().DelyAction(kJumpDelay, [row] {
      auto alive = row.lock();
      if (!alive || !alive->mission || !alive->itemObject) return;
      if (auto* ui = Corvane::UI::UIManager::Instance()) ui->JumpToOtherPage(alive->mission->finishTask, true);
    });
    return;
  }
  if (state == MissionState::gotAward) return;
  // Reached only when the mission is neither unfinished nor already claimed. SureGet may run
  // later, after the player has answered, so it tests the mission again.
  ClaimAskingWhenFull(FullRewardStore(*m), *this);
}

// The row is shown received as soon as the request is sent, without waiting for the answer. If the
// claim is refused, the award listener rebuilds the rows from the manager's list, which puts the
// button back.
void MainMissionData::SureGet() {
  if (!mission) return;
  MissionManager::GetAward(mission->sid);
  IsComplete.set(true);
  ShowClaimSent(itemObject, mTween);
  UIEffectManager* effects = UIEffectManager::Instance();
  if (plat::GameObject* from = child(itemObject, "Main/Right/AwardSprite"); from && effects)
    effects->ShowReceiveRes(ResType, *from);
}

MainMission_Model::MainMission_Model(plat::Ref<MainMission_View> view) : view_(std::move(view)) {
  MainMissionList.setAutoSelect(false);
  ChapterAwardList.setAutoSelect(false);
  registerCollection("MainMissionList", MainMissionList);
  registerCollection("ChapterAwardList", ChapterAwardList);
  registerProperty("IsMask", IsMask);
  registerProperty("ChapterName", ChapterName);
  registerProperty("ChapterDes", ChapterDes);
}

const std::shared_ptr<Chapter>& MainMission_Model::ChapterInfo() { return MissionManager::chapter; }

// Old subscriptions go first, so calling this twice does not make a listener run twice. The
// listeners reach the model through a plain pointer; the subscriptions held in the model must
// therefore be cleared before it stops being used.
void MainMission_Model::AddListener() {
  using E = EGameEvent;
  RemoveListener();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_MISSION_GET_AWARD_RSP, Listener<bool, std::int16_t>(this, "chapter award", [this](bool ok, std::int16_t sid) {
       if (!ok) {
         // The row was shown received before the answer: rebuild it from the re-sent list.
         refreshMainMissions(true);
         return;
       }
       const Player* p = Player::player.get();
       // The event carries only a sid, so the type is looked up in the player's map. The claim of
       // a mission of another type leaves this page unmasked and unchanged.
       const auto* held = p && p->Missions() ? p->Missions()->find(sid) : nullptr;
       if (held && *held && (*held)->type == MissionManager::kChapterMission) refreshMainMissions(false);
     }));
  on(E::E_MAINMISSION_REFRESH, Listener<>(this, "chapter refresh", [this] {
       IsMask.set(true);
       // The wait starts before the effect manager is looked up, so the page is rebuilt and
       // unmasked even when there are no effects to play. The flights need the old chapter's
       // cells, which is why the lists are emptied only in Delay.
       if (MainMission_View* view = view_.get()) view->StartDelay(kRebuildDelay);
       UIEffectManager* effects = UIEffectManager::Instance();
       if (!effects) return;
       for (const auto& cell : ChapterAwardList.items()) {
         if (plat::GameObject* widget = cell->itemObject.get()) effects->ShowReceiveRes(cell->m_type, *widget);
       }
     }));
  on(E::E_MISSION_REFRESH, Listener<>(this, "chapter mission refresh", [this] {
       const Player* p = Player::player.get();
       if (!p || !p->Missions()) return;
       const Player::MissionMap missions = *p->Missions();  // a row's refresh must not see the map change
       for (const auto& [sid, m] : missions) refreshMainMission(m);
     }));
}

// The dot is cleared first and set again only by a finished chapter mission found in the loop. On
// the delayed path it therefore stays off until the rebuild, 1.5 s later.
void MainMission_Model::refreshMainMissions(bool sortList) {
  setMissionDot(false);
  if (!sortList) {
    IsMask.set(true);
    // Holds the panel weakly: a panel gone by then rebuilds nothing.
    plat::Ref<MainMission_View> view = view_;
    rebuild_ = TimeEventManager::Instance().DelyAction(kRebuildDelay, [view] {
      MainMission_View* alive = view.get();
      if (!alive || !alive->model) return;
      // The rebuild runs under the mask, which is lifted only once the rows show their new state.
      alive->model->refreshMainMissions(true);
      alive->model->IsMask.set(false);
    });
    return;
  }
  refreshChapterInfo();
  // Must come before the loop, which takes the rows' order from the list as the sort leaves it.
  MissionManager::SortMissionList(true);
  std::size_t index = 0;
  for (const auto& m : MissionManager::mainMissionList) {
    if (!m || m->type != MissionManager::kChapterMission) continue;
    if (m->State() == MissionState::finished) setMissionDot(true);
    // The index counts chapter missions only, so skipped entries leave no gaps. With one row
    // present and the list chapter, other, chapter, the first mission refills row 0, the second
    // entry is passed over and the third is added as row 1.
    if (index < MainMissionList.size()) MainMissionList.ptrAt(index)->Refresh(m);
    else MainMissionList.add(std::make_shared<MainMissionData>(m, view_));
    ++index;
  }
}

void MainMission_Model::refreshChapterInfo() {
  // Award cells on the page mean that the header is already done. Code that wants a new chapter
  // shown has to empty this list first, as Delay and Clear do. A chapter without awards leaves it
  // empty, so its texts are simply set again at each refresh.
  if (ChapterAwardList.size() > 0) return;
  // The pointer is copied so that this chapter stays alive to the end of the method even if the
  // manager's own pointer is replaced.
  const std::shared_ptr<Chapter> chapter = ChapterInfo();
  if (!chapter) return;
  ChapterName.set(plat::ui::Localization::Get(chapter->name));
  ChapterDes.set(plat::ui::Localization::Get(chapter->info));
  const struct {
    const char* sprite;
    std::int32_t amount;
    std::int32_t type;
  } resources[] = {{"Icon_Metal", chapter->metal, ChapterAwardData::type_Metal},
                   {"Icon_Crystal", chapter->crystal, ChapterAwardData::type_Crystal},
                   {"Icon_Coin", chapter->coin, ChapterAwardData::type_Coin}};
  for (const auto& r : resources) {
    // A resource of 0 gets no cell: metal 500, crystal 0 and coin 20 give two cells.
    if (r.amount > 0) ChapterAwardList.add(std::make_shared<ChapterAwardData>(std::string(r.sprite), r.amount, r.type));
  }
  ChapterAward(chapter->awardShip, ChapterAwardData::shipAward);
  ChapterAward(chapter->awardFort, ChapterAwardData::fortAward);
  ChapterAward(chapter->awardMaterial, ChapterAwardData::materialAward);
  ChapterAward(chapter->awradEquipment, ChapterAwardData::equipmentAward);
  ChapterAward(chapter->awradTimeHourglass, ChapterAwardData::timehourGlass);
}

// Cuts one entry off the front at each pass. With "12:3;7:1" the first ";" is at 4, so the entry
// is "12:3" and the rest "7:1"; the second pass finds no ";" and takes what is left. One ";" at
// the very end adds nothing, but an empty entry between two of them is logged as bad.
void MainMission_Model::ChapterAward(const std::string& awardString, std::int32_t type) {
  std::string_view rest(awardString);
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    const std::string_view entry = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const std::size_t colon = entry.find(':');
    const auto id = colon == std::string_view::npos ? std::nullopt : parseInt(entry.substr(0, colon));
    const auto count = colon == std::string_view::npos ? std::nullopt : parseInt(entry.substr(colon + 1));
    if (!id || !count) {
      plat::log::warning(fmt::format("chapter award: bad entry \"{}\" in \"{}\"", entry, awardString));
      continue;
    }
    ChapterAwardList.add(std::make_shared<ChapterAwardData>(entry.substr(0, colon), *count, type));
  }
}

// Matching is by sid, so a mission that already has a row is refreshed even when its reward is
// taken. A new row goes to the end of the list and gets its sorted place at the next full refresh.
void MainMission_Model::refreshMainMission(const std::shared_ptr<Mission>& m) {
  if (!m) return;
  for (const auto& row : MainMissionList.items()) {
    if (row->mission && row->mission->sid == m->sid) {
      row->Refresh(m);
      return;
    }
  }
  if (m->type == MissionManager::kChapterMission && !m->RewardGotten)
    MainMissionList.add(std::make_shared<MainMissionData>(m, view_));
}

void MainMission_Model::Delay() {
  IsMask.set(false);
  // Has to run before the lists are cleared, because the old rows tell which claimed missions to
  // erase from the player's map.
  if (Player* p = Player::player.get(); p && p->Missions()) {
    for (const auto& row : MainMissionList.items()) {
      if (row->mission && row->mission->State() == MissionState::gotAward) p->Missions()->erase(row->mission->sid);
    }
  }
  MainMissionList.clear();
  // Without this, refreshChapterInfo would see the old cells and keep the previous chapter's name
  // and awards.
  ChapterAwardList.clear();
  refreshChapterInfo();
  refreshMainMissions(true);
}

void MainMission_View::Awake() {
  model = std::make_shared<MainMission_Model>(plat::Ref<MainMission_View>(this));
  initContext(model);
  // A path or component that is not found gives an empty reference, and ShowMySelf then skips that
  // tween.
  auto tweenAt = [this](std::string_view path) {
    plat::GameObject* object = gameObject().FindChild(path);
    return plat::Ref<plat::ui::PlayTween>(object ? object->GetComponent<plat::ui::PlayTween>() : nullptr);
  };
  mTween = tweenAt("Top");
  listTween = tweenAt("MissionScroll/List");
  plat::GameObject* scroll = gameObject().FindChild("MissionScroll");
  scrollView = plat::Ref<plat::ui::ScrollView>(scroll ? scroll->GetComponent<plat::ui::ScrollView>() : nullptr);
}

// The model exists only once Awake has run, hence the test.
void MainMission_View::OnDestroy() {
  if (model) model->RemoveListener();
}

void MainMission_View::ShowMySelf(const Corvane::UI::UIArgs& args) {
  if (!CanShow()) return;
  // Tested before anything is subscribed, so a page turned away here leaves no listeners behind
  // and is not shown.
  if (!MissionManager::chapter) {
    Corvane::UI::UITopManager::popWarning("HaventOpenChapter");
    if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::MainScreen);
    return;
  }
  model->AddListener();
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
  if (plat::ui::PlayTween* tween = listTween.get()) tween->Play(true);
  model->refreshMainMissions(true);
  // Comes after the refresh, so the scroll position is reset for the list with its new rows.
  if (plat::ui::ScrollView* scroll = scrollView.get()) scroll->ResetPosition();
  UISubInterface::ShowMySelf(args);
}

void MainMission_View::HideMySelf() {
  if (!CanHide()) return;
  model->RemoveListener();
  UISubInterface::HideMySelf();
}

void MainMission_View::show(const Corvane::UI::UIArgs& args) { UISubInterface::show(args); }
void MainMission_View::hide() { UISubInterface::hide(); }

void MainMission_View::back() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

// Emptying the award cells also makes the next show read the chapter's header again.
void MainMission_View::Clear() {
  if (!model) return;
  model->MainMissionList.clear();
  model->ChapterAwardList.clear();
}

// A second chapter change restarts the wait: with changes at 0 s and 1 s, the page is rebuilt
// once, at 2.5 s.
void MainMission_View::StartDelay(float seconds) {
  StopRoutine(kDelayRoutine);
  StartRoutine(kDelayRoutine, delayRoutine(seconds));
}

plat::Routine MainMission_View::delayRoutine(float seconds) {
  co_await plat::WaitForSeconds{seconds};
  if (model) model->Delay();
}
