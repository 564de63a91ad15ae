/*
 * Drives the panel shown around a war: the view's show reads the shared Slg state into the model,
 * and after that three Messenger events and a one-second routine keep it current. IsOpenProperty
 * decides which countdown runs and whether the corps block or the notice appears, so it has to be
 * set before RefreshTime. Commands from the panel either send a request through SlgManager or
 * RankViewManager, or move to another panel. The zone countdown lives in the view as
 * changeZoneTime; the model's RefreshZone writes it and the view's RefreshTimeStep counts it down.
 */
#include "strategy/war/SlgGetReady_View.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "battle/session/BattleManager.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/scene/SceneReference.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/screen/PanelParts.h"
#include "platform/render/Camera.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/rankings/RankViewManager.h"
#include "scene/camera/TBOrbit.h"
#include "strategy/war/SlgApplyOrder.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UiTag;

namespace {

// The part comes first and the total second, the reverse of the order in which RefreshApplyCount
// takes them: 12 signed up of 50 gives "12/50".
std::string countText(std::int32_t count, std::int32_t all) { return plat::text::Format("{0}/{1}", count, all); }

void enterPanel(UiTag tag) {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Enter(tag);
}

// The notice up to its first "#".
std::string_view noticeHead(std::string_view notice) { return notice.substr(0, notice.find('#')); }

// OutWar counts as running too, so a corps that is out of the war still sees the corps block and
// the remaining time.
bool warRuns(SlgStatus status) { return status == SlgStatus::InWar || status == SlgStatus::OutWar; }

}  // namespace

SlgGetReady_Model::SlgGetReady_Model(plat::Ref<SlgGetReady_View> view) : view_(std::move(view)) {
  registerProperty("IsOpen", IsOpenProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("NextTime", NextTimeProperty);
  registerProperty("ShowCorp", ShowCorpProperty);
  registerProperty("CorpsName", CorpsNameProperty);
  registerProperty("CorpsIcon", CorpsIconProperty);
  registerProperty("CorpsColor", CorpsColorProperty);
  registerProperty("CorpsIndex", CorpsIndexProperty);
  registerProperty("Notice", NoticeProperty);
  registerProperty("IsWorldSLG", IsWorldSLGProperty);
  registerProperty("IsApplied", IsAppliedProperty);
  registerProperty("ApplyCount", ApplyCountProperty);
  registerProperty("MemberCount", MemberCountProperty);
  registerProperty("LeftBtnText", LeftBtnTextProperty);
  registerProperty("LeftBtnColor", LeftBtnColorProperty);
  registerProperty("ShowApplyList", ShowApplyListProperty);
  registerCollection("ApplyList", ApplyList);
  registerProperty("IsNewPlayerZone", IsNewPlayerZoneProperty);
  registerProperty("CanApplyChangeZone", CanApplyChangeZoneProperty);
  registerProperty("ZoneName", ZoneNameProperty);
  registerProperty("ChangeZoneTip", ChangeZoneTipProperty);
  registerProperty("CurDes", CurDesProperty);
  registerProperty("showBuyDis", showBuyDisProperty);
  registerCommand("SlgApply", [this] { SlgApply(); });
  registerCommand("LookOver", [this] { LookOver(); });
  registerCommand("CloseApplyList", [this] { CloseApplyList(); });
  registerCommand("ApplyChangeZone", [this] { ApplyChangeZone(); });
  registerCommand("GoReport", [this] { GoReport(); });
  registerCommand("ShowEnd", [this] { ShowEnd(); });
  registerCommand("CorpsBtnClick", [this] { CorpsBtnClick(); });
  registerCommand("Help", [this] { Help(); });
  registerCommand("Back", [this] { Back(); });
}

// Does nothing once signed up. The button is not changed here: its text and colour follow when
// E_SLG_APPLY reaches RefreshApplyCount.
void SlgGetReady_Model::SlgApply() {
  const Slg& slg = Slg::instance();
  if (slg.IsApply) return;
  if (SlgManager* manager = SlgManager::Find()) manager->ApplySlg(slg.isWorldSLG);
}

// The list opens before the reply is there, so it shows the rows it already has until
// Get_SlgApplyList_RSP refreshes them.
void SlgGetReady_Model::LookOver() {
  ShowApplyListProperty.set(true);
  if (SlgManager* manager = SlgManager::Find()) manager->SendGetSlgApplyList(Slg::instance().isWorldSLG);
}

void SlgGetReady_Model::ApplyChangeZone() {
  // The request sits in the dialog's callback, so opening the dialog sends nothing by itself.
  Corvane::UI::UITopManager::popDialog("Tip_ApplyChangeZone_Confirm", {}, [] { RankViewManager::SendApplyChangeZone(); });
}

void SlgGetReady_Model::GoReport() { enterPanel(UiTag::SlgInfo); }

void SlgGetReady_Model::ShowEnd() {
  // Only OutWar is held back with a warning; every other status, InWar included, goes on to the
  // victory screen.
  if (Slg::instance().CurStatus == SlgStatus::OutWar) {
    Corvane::UI::UITopManager::popWarning("wait_to_slg_end");
    return;
  }
  enterPanel(UiTag::SlgVictory);
}

void SlgGetReady_Model::CorpsBtnClick() {
  enterPanel(UiTag::Corps);
  SoundKit::playSound("SE_Button");
}

void SlgGetReady_Model::Help() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->popGuide(UiTag::SLGGuide, 0, 0);
}

void SlgGetReady_Model::Back() {
  if (SlgGetReady_View* view = view_.get()) view->back();
}

// Sets two values together: the zone flag, and the right to apply for a change, which also needs
// the player to be the corps master. Both callers pass false when there is no player, which turns
// both off.
void SlgGetReady_Model::IsNewPlayerZone(bool value) {
  IsNewPlayerZoneProperty.set(value);
  CanApplyChangeZoneProperty.set(value && CorpsManager::GetMyPosition() == CorpsPosition::MASTER);
}

// Reads IsOpenProperty rather than the Slg status, so the caller must have set it first. Each
// branch starts the listener's own timer: the opening timer while no war runs, the war timer while
// one does.
void SlgGetReady_Model::RefreshTime() {
  const Slg& slg = Slg::instance();
  Corvane::Net::NetEventListner* listener = Corvane::Net::NetEventListner::Instance();
  RefreshTimeText();
  NextTimeProperty.set(plat::ui::EscapeMarkup(slg.NextTimeStr));
  if (!IsOpenProperty.get()) {
    if (listener) listener->StartSlgOpenTimerCount();
    ShowCorpProperty.set(false);
    NoticeProperty.set(plat::ui::EscapeMarkup(noticeHead(slg.Notice)));
    // Leaving here keeps the corps texts as they were; ShowCorpProperty is already false, which
    // selects the notice instead.
    return;
  }
  ShowCorpProperty.set(true);
  // Without a corps record the corps block stays empty.
  const Corps* corps = CorpsManager::myCorp.get();
  CorpsNameProperty.set(corps ? plat::ui::EscapeMarkup(corps->corpsName) : std::string());
  CorpsIconProperty.set(corps ? ResourceDefine::GetCorpsIcons(corps->CorpsIconIndex) : std::string());
  // The cast makes the colour print as its 32 bits, always in eight digits: 255 gives "000000FF"
  // and -1 gives "FFFFFFFF", where a signed value would print a minus sign.
  CorpsColorProperty.set(corps ? fmt::format("{:08X}", static_cast<std::uint32_t>(corps->CorpsColor)) : std::string());
  CorpsIndexProperty.set(LocalizedFormat("slgindex", slg.SlgIndex));
  if (listener) listener->StartSlgTimerCount();
}

// Called by RefreshTime and again on each step of the routine. It counts to the end of the war
// while one runs and otherwise to Begintime.
void SlgGetReady_Model::RefreshTimeText() {
  const Slg& slg = Slg::instance();
  TimeProperty.set(Player::getRemainTime(IsOpenProperty.get() ? slg.LeftTime() : slg.Begintime));
}

void SlgGetReady_Model::RefreshZone(std::int32_t seconds) {
  // The seconds go to the view because its routine counts them down; the tip itself is written on
  // the routine's next step, and only if the value is above 0.
  if (SlgGetReady_View* view = view_.get()) view->changeZoneTime = seconds;
  const Player* player = Player::player.get();
  IsNewPlayerZone(player && player->ZoneIndex() > 0);
  ZoneNameProperty.set(player ? player->zoneName : std::string());
}

void SlgGetReady_Model::RefreshApplyCount(bool applied, std::int32_t all, std::int32_t count) {
  // The flag must be stored before SetLeftBtn runs, since that method reads it back from the
  // property.
  IsAppliedProperty.set(applied);
  ApplyCountProperty.set(countText(count, all));
  SetLeftBtn();
}

// The level is judged first, so a player below the limit sees the locked text even when signed up.
// Without a player the level counts as 0. With a limit of 10, level 9 is locked and level 10 gets
// the apply or applied text.
void SlgGetReady_Model::SetLeftBtn() {
  const std::int32_t level = Player::player ? Player::player->Level() : 0;
  if (level >= BattleManager::slgLimitLevel) {
    const bool applied = IsAppliedProperty.get();
    LeftBtnTextProperty.set(localizedText(applied ? "Applied" : "slg_apply"));
    LeftBtnColorProperty.set(applied ? kAppliedColor : kApplyColor);
    return;
  }
  LeftBtnTextProperty.set(LocalizedFormat("Locked_Level", BattleManager::slgLimitLevel));
  LeftBtnColorProperty.set(kLockedColor);
}

void SlgGetReady_Model::Get_SlgApplyList_RSP(const Proto::LOGIC_CLIENT_SIGNED_MEMBERS& members) {
  // The reply is const and may be shared with other listeners, so the members are copied before
  // sorting.
  std::vector<Proto::SignedMember> rows(members.signed_member().begin(), members.signed_member().end());
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Without loaded tables the sort gets a null position table, which SortApplyList has to accept.
  SortApplyList(rows, tables ? &tables->corpsPositionSample : nullptr);
  const std::string counts = countText(members.apply_count(), members.all_count());
  ApplyCountProperty.set(counts);
  MemberCountProperty.set(localizedText("Applied") + counts);
  RefreshApplyList(rows);
}

// Reuses the existing rows and adds or drops only the difference: with 5 rows and 3 members, three
// are refreshed and the last two removed from the end. The rows receive pointers into the caller's
// local vector, which is gone once the reply has been handled, so a row must copy whatever it
// keeps.
void SlgGetReady_Model::RefreshApplyList(const std::vector<Proto::SignedMember>& members) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (auto row = ApplyList.at(i)) {
      row->Refresh(&members[i]);
    } else {
      ApplyList.add(std::make_shared<SlgApplyListItem>(&members[i]));
    }
  }
  while (ApplyList.size() > members.size()) ApplyList.removeAt(ApplyList.size() - 1);
}

void SlgGetReady_Model::AddListener() {
  // Dropping the old subscriptions first means that a second show without a hide between does not
  // handle each event twice.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_RefreshZone, Listener<std::int32_t>(this, "RefreshZone", [this](std::int32_t seconds) { RefreshZone(seconds); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SLG_APPLY, Listener<bool, std::int32_t, std::int32_t>(this, "SLG_APPLY", [this](bool applied, std::int32_t all, std::int32_t count) {
        RefreshApplyCount(applied, all, count);
      })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Get_SlgApplyList_RSP,
      Listener<std::shared_ptr<const Proto::LOGIC_CLIENT_SIGNED_MEMBERS>>(
          this, "Get_SlgApplyList_RSP", [this](const std::shared_ptr<const Proto::LOGIC_CLIENT_SIGNED_MEMBERS>& members) {
            // An event without a message is ignored, and the list stays as it is.
            if (members) Get_SlgApplyList_RSP(*members);
          })));
}

// The listeners go first, so a late list reply cannot fill the rows again after they were cleared.
void SlgGetReady_Model::hide() {
  RemoveListener();
  ApplyList.clear();
  UIModel::hide();
}

void SlgGetReady_View::Awake() {
  // show and the routine use model without a null check, so Awake has to run before either of
  // them.
  model = std::make_shared<SlgGetReady_Model>(plat::Ref<SlgGetReady_View>(this));
  initContext(model);
}

void SlgGetReady_View::show(const Corvane::UI::UIArgs&) {
  SlgGetReady_Model& m = *model;
  const Slg& slg = Slg::instance();
  RankViewManager::RefreshPlayerZone_Req();
  // Must come before RefreshTime, which picks its countdown and its block by this value.
  m.IsOpenProperty.set(warRuns(slg.CurStatus));
  if (plat::Camera* camera = plat::Camera::main()) camera->setRect({0.0f, 0.0f, 1.0f, 1.0f});
  if (SceneReference* references = SceneReference::Instance()) references->SetMainSceneVisible(true);
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->IsLockCamera(false);
  m.RefreshTime();
  m.AddListener();
  fleet_screen::ShowStatusBar(false);
  // Fills the button and the count from the state already held, so that they are right before any
  // E_SLG_APPLY event arrives.
  m.RefreshApplyCount(slg.IsApply, slg.allCount, slg.applyCount);
  const Player* player = Player::player.get();
  // Shows the zone known now; the answer to the request above can replace it later through
  // RefreshZone.
  m.IsNewPlayerZone(player && player->ZoneIndex() > 0);
  m.ZoneNameProperty.set(player ? player->zoneName : std::string());
  StartRefreshTimeCoroutine();
  m.IsWorldSLGProperty.set(slg.isWorldSLG);
  UIInterface::show({});
}

void SlgGetReady_View::hide() {
  // The routine has no end of its own, so it must be stopped here.
  StopRoutine(kRefreshTime);
  UIInterface::hide();
}

// Clears the battle mode before leaving and brings back the status bar that show had hidden.
void SlgGetReady_View::back() {
  BattleManager::battleMode = BattleType::NONE;
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->BackDefault(UiTag::Expedition_View);
  fleet_screen::ShowStatusBar(true);
}

void SlgGetReady_View::StartRefreshTimeCoroutine() {
  // Two routines running at once would take two seconds off changeZoneTime for each second that
  // passes, so the old one is stopped first.
  StopRoutine(kRefreshTime);
  StartRoutine(kRefreshTime, RefreshTime());
}

// The zone time is lowered before it is shown: 60 gives a tip for 59. The step from 1 to 0 still
// writes a tip, and later steps return early and leave that last tip in place.
void SlgGetReady_View::RefreshTimeStep() {
  model->RefreshTimeText();
  if (changeZoneTime <= 0) return;
  --changeZoneTime;
  model->ChangeZoneTipProperty.set(LocalizedFormat("ChangeZoneTip", Player::getShopTime(changeZoneTime)));
}

plat::Routine SlgGetReady_View::RefreshTime() {
  for (;;) {
    // The step comes before the wait, so the first text does not lag a second behind the start of
    // the routine.
    RefreshTimeStep();
    co_await plat::WaitForSeconds{1.0f};
  }
}
