/*
 * Turns war report replies into bound values and list rows, and drives the tweens of the panel,
 * its tabs and its pages. Showing the view runs Open, which subscribes to four events, requests
 * the personal report and selects the personal tab. Personal, corps and ranking replies are copied
 * into the Slg singleton and then fill their page. Tab commands go through PlayTween, which keeps
 * the selected tab in InfoIndex. Awake must run before show or hide, because it creates the model
 * both use without a check. The model tests its reference back to the view before touching tweens
 * or lists.
 */
#include "strategy/war/WarInfomation_View.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/WiringInventory.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "strategy/war/CorpsInfoItem.h"
#include "ui/shell/UIManager.h"

using PersonalReport = Proto::LOGIC_CLIENT_GET_SLG_REPORT;
using CorpsReportReply = Proto::LOGIC_CLIENT_SLG_CORPS_DATA;
using RankReply = Proto::LOGIC_CLIENT_GET_RANKING_BOARD;

// The strings are run-time binding keys, separate from the member names, so the compiler does not
// notice when a key is misspelled or changed. Keys such as "DefPalyerName" have to stay exactly as
// written for whatever binds to them. The command lambdas capture this and are valid only as long
// as the model lives.
WarInfomation_Model::WarInfomation_Model(plat::Ref<WarInfomation_View> view) : view_(std::move(view)) {
  registerProperty("InfoIndex", InfoIndexProperty);
  registerProperty("RightIndex", RightIndexProperty);
  registerProperty("SlgType", SlgTypeProperty);
  registerProperty("BeSolo", BeSoloProperty);
  registerProperty("ShowDetail", ShowDetailProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("RightContribution", RightContributionProperty);
  registerProperty("ReturnValue", ReturnValueProperty);
  registerProperty("UseUb", UseUbProperty);
  registerProperty("KillColon", KillColonProperty);
  registerProperty("GetMaterial", GetMaterialProperty);
  registerProperty("AnnihilateEnemy", AnnihilateEnemyProperty);
  registerCollection("PersonReport", PersonReport);
  registerProperty("CorpsIcon2", CorpsIcon2Property);
  registerProperty("CorpsColor2", CorpsColor2Property);
  registerProperty("CorpsMineral2", CorpsMineral2Property);
  registerProperty("KillCorps2", KillCorps2Property);
  registerProperty("CurCorps2", CurCorps2Property);
  registerProperty("KillColon2", KillColon2Property);
  registerProperty("KillPop2", KillPop2Property);
  registerProperty("KillFortress2", KillFortress2Property);
  registerCollection("CorpsReport", CorpsReport);
  registerProperty("MyIndex", MyIndexProperty);
  registerProperty("Combatcontribution", CombatcontributionProperty);
  registerProperty("Collectcontribution", CollectcontributionProperty);
  registerProperty("Allcontribution", AllcontributionProperty);
  registerCollection("SlgRank", SlgRank);
  registerProperty("PlayerName", PlayerNameProperty);
  registerProperty("CorpsName", CorpsNameProperty);
  registerProperty("State", StateProperty);
  registerProperty("BattleColor", BattleColorProperty);
  registerProperty("BgColor", BgColorProperty);
  registerProperty("IsWin", IsWinProperty);
  registerProperty("LeftIsWin", LeftIsWinProperty);
  registerProperty("RightIsWin", RightIsWinProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("Pos", PosProperty);
  registerProperty("Award", AwardProperty);
  registerProperty("Contribution", ContributionProperty);
  registerProperty("IsColon", IsColonProperty);
  registerProperty("ColonIcon", ColonIconProperty);
  registerProperty("ColonName", ColonNameProperty);
  registerProperty("AtkPlayerIcon", AtkPlayerIconProperty);
  registerProperty("AtkPalyerName", AtkPalyerNameProperty);
  registerProperty("AtkCorpsName", AtkCorpsNameProperty);
  registerProperty("AtkCorpsIcon", AtkCorpsIconProperty);
  registerProperty("AtkCorpsIconColor", AtkCorpsIconColorProperty);
  registerProperty("AtkIsSelf", AtkIsSelfProperty);
  registerCollection("AtkLossShip", AtkLossShip);
  registerCollection("AtkUseAmmo", AtkUseAmmo);
  registerCollection("AtkGetAward", AtkGetAward);
  registerProperty("DefPlayerIcon", DefPlayerIconProperty);
  registerProperty("DefPalyerName", DefPalyerNameProperty);
  registerProperty("DefCorpsName", DefCorpsNameProperty);
  registerProperty("DefCorpsIcon", DefCorpsIconProperty);
  registerProperty("DefCorpsIconColor", DefCorpsIconColorProperty);
  registerCollection("DefLossShip", DefLossShip);
  registerCollection("DeflossFort", DeflossFort);
  registerProperty("CanShare", CanShareProperty);
  registerProperty("CanReplay", CanReplayProperty);
  registerProperty("DefIsSelf", DefIsSelfProperty);
  registerCommand("ClickPerson", [this] { ClickPerson(); });
  registerCommand("ClickCorps", [this] { ClickCorps(); });
  registerCommand("ClickContribution", [this] { ClickContribution(); });
  registerCommand("LeftNext", [] { plat::log::info("左边-->"); });
  registerCommand("RightNext", [] { plat::log::info("右边-->"); });
  registerCommand("CloseDetailInfo", [this] { CloseDetailInfo(); });
  registerCommand("GetMyInfo", [this] { GetMyInfo(); });
  registerCommand("GetOtherInfo", [this] { GetOtherInfo(); });
}

void WarInfomation_Model::ClickPerson() {
  ShowDetailProperty.set(false);
  // Refills the page from the report already kept, so the tab shows data without waiting for a
  // reply. Before the first reply the pointer is null and ShowPersonInfo returns at once.
  ShowPersonInfo(Slg::instance().PersonalPeport);
  PlayTween(Tab_Personal, true);
}

void WarInfomation_Model::ClickCorps() {
  ShowDetailProperty.set(false);
  PlayTween(Tab_Corps, true);
  // Runs even when the tab was already selected and PlayTween returned early, so a second click on
  // the tab scrolls the list back to its start.
  if (view_) WarInfomation_View::Rewind(view_->corpsList);
}

void WarInfomation_Model::ClickContribution() {
  ShowDetailProperty.set(false);
  PlayTween(Tab_Contribution, true);
  if (view_) WarInfomation_View::Rewind(view_->contributionList);
}

void WarInfomation_Model::PlayTween(int index, bool forward) {
  // InfoIndex starts at 0, which is no tab, so the first selection always passes this test. Later
  // calls with the selected tab play nothing and leave both indices alone.
  if (index == InfoIndexProperty.get()) return;
  InfoIndexProperty.set(index);
  // Only a corps war lets the right side follow the tab; otherwise it stays on 1. Selecting the
  // corps tab outside a corps war gives InfoIndex 2 and RightIndex 1.
  RightIndexProperty.set(Slg::instance().InCorpsWar() ? index : 1);
  // The indices are set before this test, so the bound state is right even without a view; only
  // the tweens are skipped.
  if (!view_) return;
  WarInfomation_View& view = *view_;
  switch (index) {
    case Tab_Personal:
      WarInfomation_View::Play(view.playerTween, forward);
      WarInfomation_View::Play(view.info1Tween, forward);
      break;
    case Tab_Corps:
      WarInfomation_View::Play(view.corpTween, forward);
      WarInfomation_View::Play(view.info2Tween, forward);
      break;
    case Tab_Contribution:
      WarInfomation_View::Play(view.conTween, forward);
      WarInfomation_View::Play(view.info3Tween, forward);
      break;
    default:
      break;
  }
}

void WarInfomation_Model::AddListener() {
  // Starting from an empty list keeps a repeated show from subscribing twice, which would run
  // every handler twice per event.
  RemoveListener();
  using Report = std::shared_ptr<const PersonalReport>;
  using Corps = std::shared_ptr<const CorpsReportReply>;
  using Rank = std::shared_ptr<const RankReply>;
  using Battle = std::shared_ptr<const Proto::SlgBattleReport>;
  // The event payload type has to match the Listener's template argument: a shared pointer to the
  // const message. The handlers capture this, so the subscriptions must not outlive the model;
  // keeping them in listeners_ ties them to it.
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SLG_SHOW_DETAIL_INFO,
      Listener<Battle>(this, "ShowDetailInfo", [this](const Battle& report) { ShowDetailInfo(report); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SLG_REFRESH_PERSONAL_REPORT,
      Listener<Report>(this, "ShowPersonInfo", [this](const Report& reply) { ShowPersonInfo(reply); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SLG_REFRESH_CORPS_REPORT,
      Listener<Corps>(this, "ShowCorpsInfo", [this](const Corps& reply) { ShowCorpsInfo(reply); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SLG_REFRESH_RANK_REPORT,
      Listener<Rank>(this, "ShowRankInfo", [this](const Rank& reply) { ShowRankInfo(reply); })));
}

// Destroying the subscription objects is the whole of unsubscribing. Calling it with none
// registered does nothing, which AddListener relies on.
void WarInfomation_Model::RemoveListener() { listeners_.clear(); }

int WarInfomation_Model::ReturnValueOf(double win) {
  // NaN has to be caught first: it fails both range tests below and would reach the integer cast,
  // which is undefined for it.
  if (std::isnan(win)) return 0;
  const double whole = std::trunc(win);
  // Casting a double outside the int range is undefined, so the limits are applied while the value
  // is still a double. 3000000000.0 gives 2147483647, and -3.7 is cut to -3.
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

int WarInfomation_Model::SortByTime(SlgPersonalInfo& a, SlgPersonalInfo& b) {
  const std::int32_t ta = a.T();
  const std::int32_t tb = b.T();
  // Equal times give 1 in both directions, so this is no symmetric three-way compare. The sort in
  // ShowPersonInfo only asks whether the result is below 0, which makes equal rows equivalent and
  // keeps its ordering strict.
  if (ta == tb) return 1;
  return ta > tb ? -1 : 1;
}

void WarInfomation_Model::ShowPersonInfo(std::shared_ptr<const PersonalReport> reply) {
  if (!reply) return;
  Slg& slg = Slg::instance();
  // ClickPerson passes the kept report itself, and then the copy is skipped. A reply from the
  // event is copied, so the kept report does not depend on the sender's message.
  if (reply.get() != slg.PersonalPeport.get()) slg.PersonalPeport = std::make_shared<PersonalReport>(*reply);
  // The rows share the kept report's records.
  const std::shared_ptr<const PersonalReport> kept = slg.PersonalPeport;
  PersonReport.clear();
  std::vector<std::shared_ptr<SlgPersonalInfo>> rows;
  rows.reserve(static_cast<std::size_t>(kept->battle_report_size() + kept->collect_report_size()));
  for (const Proto::SlgBattleReport& battle : kept->battle_report()) {
    // The pointer addresses one record but shares ownership of the whole report. A row's record
    // therefore stays valid even after a later reply replaces Slg's pointer. Collect records below
    // work the same way.
    rows.push_back(std::make_shared<SlgPersonalInfo>(std::shared_ptr<const Proto::SlgBattleReport>(kept, &battle)));
  }
  for (const Proto::SlgCollectReport& collect : kept->collect_report()) {
    rows.push_back(std::make_shared<SlgPersonalInfo>(std::shared_ptr<const Proto::SlgCollectReport>(kept, &collect)));
  }
  // Stable: rows of one time keep their build order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return SortByTime(*a, *b) < 0; });
  for (auto& row : rows) PersonReport.add(std::move(row));
  // Done after the refill, so the list starts at the newest row rather than at a scroll position
  // from the former rows.
  if (view_) WarInfomation_View::Rewind(view_->personList);
  RightContributionProperty.set(kept->contribution());
  ReturnValueProperty.set(ReturnValueOf(kept->win()));
  UseUbProperty.set(kept->use_ub());
  KillColonProperty.set(kept->kill_colon());
  GetMaterialProperty.set(BeSoloProperty.get() ? kept->energy() : kept->get_mineral());
  AnnihilateEnemyProperty.set(kept->kill_enemy());
  // The head comes from the local player, not from the reply, and is empty while no player is
  // loaded.
  HeadIconProperty.set(Player::player ? ResourceDefine::GetHeadWithIndex(Player::player->iconIndex) : std::string{});
}

void WarInfomation_Model::ShowCorpsInfo(std::shared_ptr<const CorpsReportReply> reply) {
  if (!reply) return;
  // Kept as a separate copy; the page below is filled from the reply itself, which holds the same
  // values.
  Slg::instance().CorpsReport = std::make_shared<CorpsReportReply>(*reply);
  // The emblem and colour are the player's own corps's, so they are written only when BeSolo is
  // off.
  if (!BeSoloProperty.get()) {
    // Without a corps record the emblem and colour are empty.
    const std::shared_ptr<Corps>& mine = CorpsManager::myCorp;
    CorpsIcon2Property.set(mine ? ResourceDefine::GetCorpsIcons(mine->CorpsIconIndex) : std::string{});
    CorpsColor2Property.set(mine ? CorpsColorText(mine->CorpsColor) : std::string{});
  }
  CorpsMineral2Property.set(reply->corps_minteral());
  KillCorps2Property.set(reply->corps_kill());
  CurCorps2Property.set(reply->cur_corps_count());
  KillColon2Property.set(reply->kill_colon());
  KillPop2Property.set(reply->kill_player());
  KillFortress2Property.set(reply->kill_fortress());
  CorpsReport.clear();
  // Rows keep the order of the reply; unlike the personal page, nothing is sorted here.
  for (const Proto::SlgCorpsData& entry : reply->corpsmessage()) CorpsReport.add(std::make_shared<SlgCorpsInfo>(entry));
}

void WarInfomation_Model::ShowRankInfo(std::shared_ptr<const RankReply> reply) {
  if (!reply) return;
  Slg::instance().RankReport = std::make_shared<RankReply>(*reply);
  // The player's own rank and contributions are separate fields of the reply, so they do not
  // depend on the player being among the listed rows.
  MyIndexProperty.set(reply->self_rank());
  CollectcontributionProperty.set(reply->self_coll_con());
  CombatcontributionProperty.set(reply->self_battle_con());
  AllcontributionProperty.set(reply->self_total_con());
  SlgRank.clear();
  for (const Proto::SlgPlayerRankInfo& record : reply->rankinfo()) SlgRank.add(std::make_shared<SlgContributionInfo>(record));
}

void WarInfomation_Model::Open() {
  // Subscribing comes before the request below, so the reply finds its listener however soon it
  // arrives.
  AddListener();
  if (SlgManager* manager = SlgManager::Find()) manager->GetPersonalReport();
  if (view_) WarInfomation_View::Play(view_->mTween, true);
  // Shows whatever report is already kept; the requested one replaces it through the refresh
  // event.
  ClickPerson();
  const Slg& slg = Slg::instance();
  BeSoloProperty.set(slg.InDrillWar());
  SlgTypeProperty.set(static_cast<int>(slg.CurSlgType));
}

namespace {

template <class T>
plat::Ref<T> componentAt(plat::GameObject& root, const char* path) {
  // A missing node gives an empty reference instead of a failure. Play and Rewind accept empty
  // references, so a panel template may leave out tabs, pages or lists.
  plat::GameObject* found = root.FindChild(path);
  return found ? plat::Ref<T>(found->GetComponent<T>()) : plat::Ref<T>();
}

}  // namespace

void WarInfomation_View::Awake() {
  plat::GameObject& root = gameObject();
  mTween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
  // The three arrays run parallel to kTabPaths, kPagePaths and kListPaths: index 0 is personal, 1
  // corps, 2 contribution. A change of order in one has to be made in all.
  plat::Ref<plat::ui::PlayTween>* tabs[] = {&playerTween, &corpTween, &conTween};
  plat::Ref<plat::ui::PlayTween>* pages[] = {&info1Tween, &info2Tween, &info3Tween};
  plat::Ref<plat::ui::ScrollView>* lists[] = {&personList, &corpsList, &contributionList};
  for (int i = 0; i < 3; ++i) {
    *tabs[i] = componentAt<plat::ui::PlayTween>(root, kTabPaths[i]);
    *pages[i] = componentAt<plat::ui::PlayTween>(root, kPagePaths[i]);
    *lists[i] = componentAt<plat::ui::ScrollView>(root, kListPaths[i]);
  }
  // Created after the lookups, so the tween and list references are in place before the model is
  // bound and can run a command.
  model = std::make_shared<WarInfomation_Model>(plat::Ref<WarInfomation_View>(this));
  initContext(model);
  Play(mTween, false);
}

void WarInfomation_View::back() {
  Play(mTween, false);
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}

void WarInfomation_View::show(const Corvane::UI::UIArgs&) {
  // Opening comes before the base show, so the listeners and the first page are set up by then.
  // The arguments are not used.
  model->Open();
  UIInterface::show({});
}

void WarInfomation_View::hide() {
  // Unsubscribing first keeps replies that arrive after hiding from refilling the pages.
  model->RemoveListener();
  Play(mTween, false);
  UIInterface::hide();
}

void WarInfomation_View::Play(const plat::Ref<plat::ui::PlayTween>& tween, bool forward) {
  if (plat::ui::PlayTween* group = tween.get()) group->Play(forward);
}

void WarInfomation_View::Rewind(const plat::Ref<plat::ui::ScrollView>& list) {
  if (plat::ui::ScrollView* view = list.get()) view->ResetPosition();
}

// Lists the model's one hook, which GetMyInfo and GetOtherInfo test before calling; left empty,
// those commands do nothing.
CORVANE_HOOK_TABLE(WarInfomation_Model::Hooks, "WarInfomation_Model::hooks", WarInfomation_Model::hooks, lookOverPlayerInfo);
