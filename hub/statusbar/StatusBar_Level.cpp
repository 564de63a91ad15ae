// The status bar's level, experience, honour and rank tip, workers, buffs,
// announcement, ping, screenshot hide, map energy and back button.
#include "hub/statusbar/StatusBar_Model.h"

#include "base/workers/SCVManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/ColorDefine.h"
#include "core/GeneralManager.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tools/NumberTexts.h"
#include "hub/statusbar/StatusBar_View.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "platform/bind/ListEntries.h"
#include "platform/core/Engine.h"
#include "platform/text/Format.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

namespace {


std::shared_ptr<const MilitaryRank> rankRow(std::int16_t sid) {
  const SampleFactory* t = SampleFactoryComponent::Tables().get();
  return t ? t->miltaryRank.get(sid) : nullptr;
}

CommonManager* common() { return dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager")); }

bool showTopAnnounce() {
  const CommonManager* c = common();
  return c && c->showTopAnnounce();
}

std::string buffIcon(std::int16_t sid) {
  const SampleFactory* t = SampleFactoryComponent::Tables().get();
  auto row = t ? t->buffSample.get(sid) : nullptr;
  return row ? row->icon : std::string();
}

// Rank 0 stands for unranked and shows a localized text in place of a number.
std::string rankNumberText(std::int32_t rank) {
  return rank == 0 ? localizedKey("No_Ranking") : std::to_string(rank);
}

}  // namespace

// Shared by the experience handlers; in status mode 0 the bar and its text stay as they are. 50 of
// 200 reads "Exp:50/200", with the fraction part dropped.
void StatusBar_Model::writeExp(float exp, std::int32_t max) {
  if (StatusModeProperty.get() == 0) return;
  ExpPercentProperty.set(BarFraction(exp, static_cast<float>(max)));
  ExpCountProperty.set(plat::text::Format("{0}:{1}/{2}", "Exp", static_cast<std::int32_t>(exp), max));
}

void StatusBar_Model::HandleLevelChange(std::int32_t level) { PlayerLevelProperty.set(plat::text::Format("LV- {0}", level)); }

void StatusBar_Model::HandleExpChange(std::int32_t exp) {
  if (const auto& p = Player::player) writeExp(static_cast<float>(exp), p->ExpMax());
}

void StatusBar_Model::WhenMainJoinAndReady() {
  if (const auto& p = Player::player) writeExp(static_cast<float>(p->Exp()), p->ExpMax());
}

// A gain of 0 just writes the player's current values again. Any other gain is left to the view,
// which gets the starting value and the amount, so the bar isn't set here.
void StatusBar_Model::ExpBar_Add(std::int32_t beforeExp, std::int32_t addExp, std::int32_t) {
  if (addExp == 0) {
    WhenMainJoinAndReady();
    return;
  }
  if (m_view) m_view->startAddExp(beforeExp, addExp);
}

void StatusBar_Model::LevelChangeEffect() {
  const auto& p = Player::player;
  if (!p) return;
  PlayerLevelProperty.set(plat::text::Format("LV- {0}", p->Level()));
  // The view is told whether the level is below 10: true at 9, false at 10.
  if (m_view) m_view->playLevelEffect(p->Level() < 10);
}

void StatusBar_Model::ShowMain(UiTag tag) {
  if (tag != UiTag::MainScreen) return;
  if (m_view) m_view->setExpBarShown(true);
  const StoreViewManager* store = StoreViewManager::Find();
  // While the store's isFirst is off, the mark keeps its last value.
  if (store && store->isFirst) HasNewGoodsProperty.set(store->HasNewGoods());
}

void StatusBar_Model::HideMain(UiTag tag) {
  if (tag == UiTag::MainScreen && m_view) m_view->setExpBarShown(false);
}

// The score needed comes from the row of the rank passed in, the icon from the rank the player
// holds now. An unknown rank changes nothing. nextLevelScore must be set before HandleScoreChange,
// which divides by it.
void StatusBar_Model::HandleHonorLevelChange(std::int16_t rankSid) {
  auto row = rankRow(rankSid);
  if (!row) return;
  const auto& p = Player::player;
  HonorIconProperty.set(ResourceDefine::GetRankIconWithSid(p ? p->HonorSid() : rankSid));
  HeadIconProperty.set(Player::GetMyHead());
  nextLevelScore = row->needScore;
  if (p) HandleScoreChange(p->Score());
}

void StatusBar_Model::HandleScoreChange(std::int32_t score) {
  const auto& p = Player::player;
  const std::int16_t sid = p ? p->HonorSid() : 0;
  // The icon is hidden only for a score of 0 at rank 1. Without a player sid is 0, so it shows.
  ShowHonorIconProperty.set(score != 0 || sid != 1);
  // A rank row without a next-rank score shows an empty bar.
  HonorPercentProperty.set(BarFraction(static_cast<float>(score), static_cast<float>(nextLevelScore)));
  HonorValueProperty.set(std::to_string(score) + "/" + std::to_string(nextLevelScore));
  auto row = rankRow(sid);
  // The score counts from the start of the rank, so the row's minScore is added for the total: 30
  // in a rank that starts at 200 shows "230".
  ExpRatioProperty.set(std::to_string(row ? score + row->minScore : score));
}

void StatusBar_Model::RankIndex(std::int32_t rank) { RankNumberProperty.set(rankNumberText(rank)); }

// The sign of rankTag picks the look: negative is red, 0 or positive is gold, and 0 also takes the
// plain title for one's own rank. The number goes into the tip, while the rank itself is read from
// the player.
void StatusBar_Model::showRankTip(std::int32_t rankTag, std::int32_t number) {
  RankTitleProperty.set(localizedKey(rankTag != 0 ? "RankTip_Label" : "Rank_yourRank"));
  RankChangeProperty.set(true);
  if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->playRankTip();
  RankUpProperty.set(rankTag);
  RankColorProperty.set(rankTag < 0 ? "#FF4141" : "#FEBE15");
  RankTipProperty.set(std::to_string(number));
  RankNumberProperty.set(rankNumberText(Player::player ? Player::player->playerRankIndex : 0));
}

void StatusBar_Model::ShowRank() {
  if (UIManager* ui = UIManager::Instance()) ui->Enter(UiTag::Rank);
  if (RankChangeProperty.get()) RankChangeProperty.set(false);
  HideRankTip();
}

void StatusBar_Model::HideRankTip() {
  // The flag is flipped before playRankTip, as in showRankTip; the same view call serves both
  // showing and hiding.
  RankChangeProperty.set(false);
  if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->playRankTip();
}

void StatusBar_Model::CreatePlayerInfo() {
  if (Player::player) OtherPlayerInfoManager::SendLookOverPlayerInfo(Player::player->UserId());
}

// ---- workers ----

void StatusBar_Model::m_RefreshSCV() {
  const auto& p = Player::player;
  // The offer shows from level 3 until the worker has been bought, and never without a player.
  IsSaleSCVProperty.set(p && p->Level() > 2 && !SCVManager::m_isAlreadyBuyScv);
}

// Writes free before total, as in "1/3". The open buff list is rebuilt too, while a closed one is
// left until ShowBuff fills it.
void StatusBar_Model::HandleScvStateChange(std::int32_t free, std::int32_t total) {
  SCVProperty.set(std::to_string(free) + "/" + std::to_string(total));
  RefreshIconBuffs();
  if (IsShowBuffProperty.get()) RefreshBuffList();
}

void StatusBar_Model::OnScvChange(std::int32_t, std::int32_t) {
  // The counts are read from SCVManager, not taken from the message. With 3 workers, 1 free and 1
  // listed job, the list becomes the job, one plain JOB slot, one FREE slot and the END slot: 4
  // entries.
  std::size_t i = 0;
  // One slot per running job in the pool's order; busy workers beyond the
  // listed jobs keep a slot of their own.
  for (const auto& [key, job] : SCVManager::workingSCVs()) EntryAt(scvList, i++).Refresh(job);
  const std::int32_t busy = SCVManager::TotalCount() - SCVManager::AvaliableCount();
  // Starts at the number of listed jobs, so only busy workers without a job entry are added here.
  for (std::int32_t j = static_cast<std::int32_t>(i); j < busy; ++j) EntryAt(scvList, i++).Refresh(SCVButton::JOB);
  for (std::int32_t j = 0; j < SCVManager::AvaliableCount(); ++j) EntryAt(scvList, i++).Refresh(SCVButton::FREE);
  // The END slot, which leads to the store, is offered while there are at most 3 workers.
  if (SCVManager::TotalCount() <= 3) EntryAt(scvList, i++).Refresh(SCVButton::END);
  // Slots are refilled from the front, so whatever lies beyond i is left from a longer list and
  // has to go.
  TrimTo(scvList, i);
  if (m_view) m_view->SetscvBgSize(static_cast<std::int32_t>(i));
}

void StatusBar_Model::RefreshScvSlider() {
  for (const auto& entry : scvList.items()) entry->RefreshPercent();
}

void StatusBar_Model::ShowScv() {
  // The buff panel is closed first, so the two panels aren't open together.
  HideBuff();
  IsShowScvProperty.set(true);
  if (m_view) m_view->SetPos(11);
}

void StatusBar_Model::addScv() {
  // A cost of 0 opens no dialog.
  if (SCVManager::GetSCVCost(false) == 0) return;
  Corvane::UI::UITopManager::popDialog("scv_order", {}, [] { ToStoreOther(); });
}

// ---- buffs ----

void StatusBar_Model::RefreshIconBuffs() {
  // Counts filled slots, not events: a null event takes no slot, so the icons stay without gaps.
  std::size_t i = 0;
  if (const auto& p = Player::player) {
    for (const auto& [sid, event] : p->BuffActiveEvents()) {
      if (event) EntryAt(BuffIconList, i++).Refresh(buffIcon(sid), false);
    }
  }
  TrimTo(BuffIconList, i);
}

void StatusBar_Model::RefreshBuffList() {
  std::size_t i = 0;
  if (const auto& p = Player::player) {
    for (const auto& [sid, event] : p->BuffActiveEvents()) {
      if (event) EntryAt(BuffList, i++).Refresh(event);
    }
  }
  TrimTo(BuffList, i);
  // Closes the panel once the last buff is gone. HideBuff does nothing if the panel is already
  // closed, so this method can also run while it is hidden, as after a store purchase.
  if (BuffList.empty()) HideBuff();
}

void StatusBar_Model::UpdateBuffPercent() {
  for (const auto& entry : BuffList.items()) entry->RefreshPercent();
}

void StatusBar_Model::OnBuffChange() {
  RefreshIconBuffs();
  if (IsShowBuffProperty.get()) RefreshBuffList();
}

void StatusBar_Model::OnGearChange() {
  if (IsShowBuffProperty.get()) RefreshBuffList();
}

void StatusBar_Model::STORE_BUFF_RSP(bool success) {
  if (!success) return;
  RefreshBuffList();
  UpdateBuffPercent();
}

void StatusBar_Model::ShowBuff() {
  const auto& p = Player::player;
  bool anyBuff = false;
  if (p) {
    // Entries without an event don't count as a buff.
    for (const auto& [sid, event] : p->BuffActiveEvents()) anyBuff = anyBuff || event != nullptr;
  }
  if (!anyBuff && SCVManager::AvaliableCount() == SCVManager::TotalCount()) return;
  IsShowBuffProperty.set(true);
  if (m_view) m_view->playBuffList();
  if (m_view) m_view->showBackButton(true);
  RefreshBuffList();
  if (m_view) m_view->StartRefreshBuff();
  SoundKit::playSound("SE_chat_open");
}

void StatusBar_Model::HideBuff() {
  // Makes the call harmless when the panel is closed: no sound and no animation. ShowScv,
  // openStore and the buy commands rely on this and call it without asking first.
  if (!IsShowBuffProperty.get()) return;
  IsShowBuffProperty.set(false);
  if (m_view) {
    m_view->playBuffList();
    m_view->showBackButton(false);
    m_view->StopRefreshBuff();
  }
  SoundKit::playSound("SE_chat_close");
}

// ---- notices and the rest ----

void StatusBar_Model::ShowTopAnnounce() {
  const bool shown = showTopAnnounce();
  ShowAnnounceProperty.set(shown);
  CommonManager* c = common();
  if (!c) return;
  // The banner may be null when there is no view; both calls below get it as it is.
  plat::GameObject* banner = m_view ? m_view->topAnnounceObj.get() : nullptr;
  if (shown) {
    c->ShowTopAnnounce(banner);
  } else {
    c->StopShowTopAnnounce(banner);
  }
}

void StatusBar_Model::HandleUISwitchEvent(UiTag tag) {
  // Any change of screen closes the worker list.
  IsShowScvProperty.set(false);
  // The message box stays shown on the formation, expedition and battle screens.
  HideMsgBoxProperty.set(tag != UiTag::Formation && tag != UiTag::Expedition_View && tag != UiTag::Battle);
  ShowAnnounceProperty.set(showTopAnnounce());
  const CommonManager* c = common();
  // With an announcement pending only the property above is updated; otherwise the manager is also
  // told to show or stop the banner.
  if (!c || !c->hasAnnounce) ShowTopAnnounce();
}

void StatusBar_Model::RefreshPing() {
  const LoginManager* login = FindLoginManager();
  // Without a login manager the ping reads 999, and the colour follows from that number.
  const std::int32_t ping = login ? login->NetworkDelay() : 999;
  PingProperty.set(ping);
  PingColorProperty.set(std::string(ColorDefine::GetPingColor(ping)));
}

void StatusBar_Model::Onclick_Share() {
  const UIManager* ui = UIManager::Instance();
  // The interface hides only on the main screen; elsewhere the click has no effect here.
  if (ui && ui->currentTag == UiTag::MainScreen) HideUIProperty.set(true);
}

void StatusBar_Model::RefreshSoloEnergy(std::int32_t energy) {
  EnergyCountProperty.set(NumberTexts::GEtNumberAbbreviationToWan(energy));
}

void StatusBar_Model::back() {
  if (UIManager* ui = UIManager::Instance()) {
    if (ui->currentUI()) {
      SoundKit::playSound("SE_Back");
      // The payment popup is hidden before the current panel handles the step back.
      if (plat::GameObject* pay = plat::Engine::current().Find("POP_Pay_View(Clone)")) pay->SetActive(false);
      ui->currentUI()->back();
    }
  }
  // Runs even without a current panel, so the button still closes the buff panel.
  if (IsShowBuffProperty.get()) HideBuff();
}

void StatusBar_Model::ResetForTests() {
  // Clears only the properties listed here; the others keep their values, and the lists and
  // subscriptions stay.
  for (auto* p : {&IsQuickBuyProperty, &HasNewGoodsProperty, &RankChangeProperty, &IsShowScvProperty}) p->set(false);
  for (auto* p : {&PlayerNameProperty, &RankTitleProperty, &RankTipProperty, &RankNumberProperty, &RankColorProperty,
                  &TitleProperty}) {
    p->set(std::string());
  }
  RankUpProperty.set(0);
}
