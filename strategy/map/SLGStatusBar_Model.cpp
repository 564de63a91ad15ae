/*
 * Fills the bound properties of the status bar and turns its button commands into messages or
 * screen changes. AddListener subscribes to game events whose handlers run the refresh methods
 * again, until RemoveListener or the destructor ends that. The player's active buffs feed two
 * lists: icons, filtered through the sample table, and the full list, whose open state is
 * IsShowBuff. ShowBuff and HideBuff change that state together with the view, and a refresh that
 * leaves the full list empty closes it.
 */
#include "strategy/map/SLGStatusBar_Model.h"

#include <utility>

#include "base/workers/SCVManager.h"
#include "battle/screens/BattleScreenHooks.h"
#include "core/ColorDefine.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/bind/ListEntries.h"
#include "platform/text/NumberFormat.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/host/Sharing.h"
#include "player/map/Slg.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

namespace {

constexpr std::int32_t kIconTypeLimit = 9;
constexpr std::int32_t kIconTypeAlways = 11;

// Null when the manager is not there or is of another type, so callers check it.
CommonManager* commonManager() {
  return dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
}

// Null without loaded tables; the caller tests the row before reading it.
std::shared_ptr<const Buff> buffRow(const BuffActiveEvent& event) {
  const SampleFactory* tables = SampleFactoryComponent::Tables().get();
  return tables ? tables->buffSample.get(event.buffSid) : nullptr;
}

// The player's active buff events in the table's order, empty ones skipped.
template <class Visit>
void forEachBuffEvent(Visit visit) {
  const auto& player = Player::player;
  // Without a player nothing is visited, so the refresh methods below trim their lists to zero.
  if (!player) return;
  for (const auto& [sid, event] : player->BuffActiveEvents()) {
    if (event) visit(event);
  }
}

bool hasBuffEvents() {
  bool any = false;
  forEachBuffEvent([&any](const std::shared_ptr<BuffActiveEvent>&) { any = true; });
  return any;
}

}  // namespace

// A working SCV is enough here even without a buff event, so ShowBuff can go ahead while BuffList
// has nothing to show.
bool SlgBarHasBuffsToCount() { return hasBuffEvents() || SCVManager::IsSCVWorking(); }

SLGStatusBar_Model::SLGStatusBar_Model(plat::Ref<SLGStatusBar_View> view) : view_(std::move(view)) {
  // These names are the keys under which the properties, lists and commands are bound; renaming
  // one means renaming it wherever it is bound.
  registerProperty("Ping", PingProperty);
  registerProperty("PingColor", PingColorProperty);
  registerProperty("ShowAnnounce", ShowAnnounceProperty);
  registerProperty("HideUI", HideUIProperty);
  registerProperty("remainTime", remainTimeProperty);
  registerProperty("occupancy", occupancyProperty);
  registerProperty("rscoreCount", rscoreCountProperty);
  registerProperty("killScore", killScoreProperty);
  registerProperty("IsShowBuff", IsShowBuffProperty);
  registerCollection("BuffIconList", BuffIconList);
  registerCollection("BuffList", BuffList);
  registerCommand("Back", [this] { Back(); });
  registerCommand("RcorpClick", [this] { RcorpClick(); });
  registerCommand("PopRules", [this] { PopRules(); });
  registerCommand("ShowBuff", [this] { ShowBuff(); });
  registerCommand("HideBuff", [this] { HideBuff(); });
}

// The handlers capture this, so none may stay registered once the model is gone.
SLGStatusBar_Model::~SLGStatusBar_Model() { RemoveListener(); }

// Only asks to leave. The screen closes in exitAnswered, when E_Send_Exit_Slg_RSP arrives with
// true.
void SLGStatusBar_Model::Back() { Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg); }

void SLGStatusBar_Model::RcorpClick() {
  if (UIManager* ui = UIManager::Instance()) ui->Enter(UiTag::SlgInfo);
}

void SLGStatusBar_Model::PopRules() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  const Slg& slg = Slg::instance();
  // Tested first, because 3v3 has a guide of its own and needs no guide type.
  if (slg.In3V3()) {
    ui->popGuide(UiTag::POP_Match3V3Guide, 0, 0);
    return;
  }
  std::int32_t guideType = 0;
  if (slg.InSoloWar()) guideType = 1;
  // Comes after the solo test, so if both held the type would be 2; with neither it stays 0.
  if (slg.InCampBattle()) guideType = 2;
  ui->popGuide(UiTag::SLGGuide, 0, guideType);
}

std::string SLGStatusBar_Model::PingColorOf(std::int32_t ping) { return std::string(ColorDefine::GetPingColor(ping)); }

bool SLGStatusBar_Model::ShowsIcon(std::int32_t ton, std::int32_t type) {
  // With the normal ton, type 8 is shown and type 9 is not; type 11 is shown whatever the ton.
  return (ton == Buff::BuffType_Normal && type < kIconTypeLimit) || type == kIconTypeAlways;
}

void SLGStatusBar_Model::RefreshPing() {
  const auto& delay = battleScreenHooks().networkDelay;
  // The hook may be unset. The failure value then goes through the same two properties, so number
  // and colour still belong together.
  const std::int32_t ping = delay ? delay() : kPingFailed;
  PingProperty.set(ping);
  PingColorProperty.set(PingColorOf(ping));
}

void SLGStatusBar_Model::RefreshMainInfo() {
  const Slg& slg = Slg::instance();
  remainTimeProperty.set(Player::getRemainTime(slg.LeftTime()));
  occupancyProperty.set(plat::text::toText(slg.Occupancy, "P"));
  rscoreCountProperty.set(plat::text::toText(slg.ResScore));
  killScoreProperty.set(plat::text::toText(slg.KillScore));
}

void SLGStatusBar_Model::ShowTopAnnounce() {
  CommonManager* common = commonManager();
  const bool shown = common && common->showTopAnnounce();
  // Set before the manager is checked, so that the banner is also switched off when there is no
  // manager.
  ShowAnnounceProperty.set(shown);
  if (!common) return;
  plat::GameObject* banner = view_ ? view_->topAnnounceObj.get() : nullptr;
  if (shown) {
    common->ShowTopAnnounce(banner);
  } else {
    common->StopShowTopAnnounce(banner);
  }
}

void SLGStatusBar_Model::RefreshIconBuffs() {
  std::size_t written = 0;
  forEachBuffEvent([&](const std::shared_ptr<BuffActiveEvent>& event) {
    const auto row = buffRow(*event);
    // The index advances only for events that pass. Of three events with the second filtered out,
    // entries 0 and 1 are written and the list is trimmed to 2, leaving no gap.
    if (row && ShowsIcon(row->ton, row->type)) EntryAt(BuffIconList, written++).Refresh(row->icon, false);
  });
  TrimTo(BuffIconList, written);
}

void SLGStatusBar_Model::RefreshBuffList() {
  std::size_t written = 0;
  forEachBuffEvent([&](const std::shared_ptr<BuffActiveEvent>& event) { EntryAt(BuffList, written++).Refresh(event); });
  TrimTo(BuffList, written);
  // HideBuff returns at once when the list is not open, so refreshing a closed list has no side
  // effect here.
  if (BuffList.empty()) HideBuff();
}

void SLGStatusBar_Model::UpdateBuffPercent() {
  for (const auto& entry : BuffList.items()) entry->RefreshPercent();
}

void SLGStatusBar_Model::ShowBuff() {
  if (!SlgBarHasBuffsToCount()) return;
  // Must be set before RefreshBuffList: HideBuff acts only while it is true, and otherwise an
  // empty list could not close itself.
  IsShowBuffProperty.set(true);
  if (view_) view_->playBuffList();
  RefreshBuffList();
  // An empty list has closed itself again: nothing is left to count.
  if (view_ && IsShowBuffProperty.get()) view_->StartRefreshBuff();
  SoundKit::playSound("SE_chat_open");
}

void SLGStatusBar_Model::HideBuff() {
  // Keeps a second call from running the view's motion and the closing sound again.
  if (!IsShowBuffProperty.get()) return;
  IsShowBuffProperty.set(false);
  if (view_) {
    view_->playBuffList();
    view_->StopRefreshBuff();
  }
  SoundKit::playSound("SE_chat_close");
}

void SLGStatusBar_Model::exitAnswered(bool leave) {
  // A refusal leaves the bar and its screen as they are.
  if (!leave) return;
  if (view_) view_->back();
  if (UIManager* ui = UIManager::Instance()) ui->BackDefault(UiTag::Expedition_View);
}

void SLGStatusBar_Model::AddListener() {
  // Without this a second call would register each handler twice.
  if (listening()) return;
  // Keeps what each registration returns in listeners_, which RemoveListener clears to end them
  // together.
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  using L0 = Listener<>;
  on(EGameEvent::E_SLG_REFRESH_MAIN_INFO, L0(this, "RefreshMainInfo", [this] { RefreshMainInfo(); }));
  // A screen switch, the end of an announcement and the arrival of new ones all lead to
  // ShowTopAnnounce, which decides afresh whether the banner is shown or stopped.
  on(EGameEvent::E_uiSwitch, Listener<UiTag>(this, "ShowTopAnnounce", [this](UiTag) { ShowTopAnnounce(); }));
  on(EGameEvent::E_Top_Announce_Over, L0(this, "ShowTopAnnounce", [this] { ShowTopAnnounce(); }));
  on(EGameEvent::E_GetAnnounce_RSP, L0(this, "ShowTopAnnounce", [this] { ShowTopAnnounce(); }));
  on(EGameEvent::E_ScreenShoot_Suc,
     Listener<Screenshot>(this, "ScreenShoot_Suc", [this](const Screenshot&) { HideUIProperty.set(false); }));
  // Undone by the E_ScreenShoot_Suc handler above, which sets HideUI back to false.
  on(EGameEvent::E_Onclick_Share, L0(this, "Onclick_Share", [this] { HideUIProperty.set(true); }));
  on(EGameEvent::E_BuffActiveEventsChange, L0(this, "OnBuffChange", [this] {
       RefreshIconBuffs();
       // The icons are refreshed on each change, the full list only while open; ShowBuff fills it
       // anew on opening.
       if (IsShowBuffProperty.get()) RefreshBuffList();
     }));
  on(EGameEvent::E_gearChange, L0(this, "OnGearChange", [this] {
       if (IsShowBuffProperty.get()) RefreshBuffList();
     }));
  on(EGameEvent::E_STORE_BUFF_RSP, Listener<bool>(this, "STORE_BUFF_RSP", [this](bool isBuff) {
       // Replies that do not concern a buff are ignored. For the others the list is rebuilt first,
       // so that the percentages are worked out on the current entries.
       if (!isBuff) return;
       RefreshBuffList();
       UpdateBuffPercent();
     }));
  on(EGameEvent::E_Send_Exit_Slg_RSP, Listener<bool>(this, "ExitSlg", [this](bool leave) { exitAnswered(leave); }));
  on(EGameEvent::E_RefreshPing, L0(this, "RefreshPing", [this] { RefreshPing(); }));
}

void SLGStatusBar_Model::RemoveListener() { listeners_.clear(); }
