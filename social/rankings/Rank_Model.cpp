/*
 * Drives the leaderboard tabs: a click sets the tab, sends a request and returns, and the rows
 * appear later when the answer comes in as a game event. The answers leave their rows in one list
 * held by RankViewManager and shared by the tabs, so the handlers for the player, corps and solo
 * lists compare the current tab before copying rows into RankList. The own places travel in
 * separate messages and are cached for the local tabs. AddListener has to run before a tab's
 * answer can be seen, and the view is looked up at each use because it may be gone.
 */
#include "social/rankings/Rank_Model.h"

#include <utility>

#include "battle/raid/CorpsBossManager.h"
#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/WiringInventory.h"
#include "core/boot/ProcessServices.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/rankings/RankViewManager.h"
#include "proto/Object.pb.h"
#include "social/matching/ListRefresh.h"
#include "social/rankings/Rank_View.h"

namespace {

// Only the first label for the local tab; a player or corps answer of sub-type 2 that carries a
// label replaces it. "TW" gives "lan3", and a language not listed here gives "lan1".
std::string localLabelKey() {
  const std::string language = plat::ui::Localization::language();
  int index = 1;
  if (language == "CN") index = 2;
  if (language == "TW") index = 3;
  if (language == "VN") index = 15;
  return plat::text::Format("lan{0}", index);
}

}  // namespace

// The quoted names are separate from the member names, so renaming a member does not rename its
// binding.
Rank_Model::Rank_Model(plat::Ref<Rank_View> owner) : view(std::move(owner)) {
  registerProperty("IsOversea", IsOversea);
  registerProperty("IsConquer", IsConquer);
  registerProperty("ShowChangeZone", ShowChangeZone);
  registerProperty("ZoneName", ZoneName);
  registerProperty("CenterText", CenterText);
  registerProperty("HaveCorps", HaveCorps);
  registerProperty("RefreshTime", RefreshTime);
  registerProperty("PlayerRankIndex", PlayerRankIndex);
  registerProperty("PlayerLocalLabel", PlayerLocalLabel);
  registerProperty("MyCorpsIcon", MyCorpsIcon);
  registerProperty("MyCorpsColor", MyCorpsColor);
  registerProperty("CorpsRankIndex", CorpsRankIndex);
  registerProperty("RankIndex", RankIndex);
  registerCollection("RankList", RankList);
  registerProperty("RankCount", RankCount);
  registerProperty("RankTime", RankTime);
  registerProperty("RankReward", RankReward);
  registerProperty("UbCount", UbCount);
  registerProperty("ScoreCount", ScoreCount);
  registerProperty("Military", Military);
  registerCollection("MilitaryList", MilitaryList);
  registerCollection("RewardList", RewardList);
  registerCommand("ClickMilitary", [this] { ClickMilitary(); });
  registerCommand("ClickPersonLocal", [this] { ClickPersonLocal(); });
  registerCommand("ClickPersonalGlobal", [this] { ClickPersonalGlobal(); });
  registerCommand("ClickCorpsLocal", [this] { ClickCorpsLocal(); });
  registerCommand("ClickCorpsGlobal", [this] { ClickCorpsGlobal(); });
  registerCommand("ClickStarField", [this] { ClickStarField(); });
  registerCommand("ClickSoloRank", [this] { ClickSoloRank(); });
  registerCommand("ClickCorpsBoss", [this] { ClickCorpsBoss(); });
  registerCommand("ClickWorldSLG", [this] { ClickWorldSLG(); });
  registerCommand("ClickWorldStarField", [] {});
  registerCommand("ChangeZone", [this] { ChangeZone(); });
  registerCommand("ShowRankReward", [this] { ShowRankReward(); });
  registerCommand("OnBack", [this] { OnBack(); });
  registerCommand("LeftClick", [this] { LeftClick(); });
  registerCommand("RightClick", [this] { RightClick(); });
  PlayerLocalLabel.set(localizedText(localLabelKey()));
}

std::string Rank_Model::PlaceText(std::int32_t place) {
  return place != 0 ? std::to_string(place) : localizedText("Rank_norank");
}

// Goes through the click methods rather than SetRankIndex, so a tab chosen by number also gets its
// request and its test for being open already.
void Rank_Model::OnclickTap(std::int32_t tabIndex) {
  switch (tabIndex) {
    case TAB_P_MILITARY: ClickMilitary(); break;
    case TAB_P_LOCAL: ClickPersonLocal(); break;
    case TAB_P_GLOBAL: ClickPersonalGlobal(); break;
    case TAB_C_LOCAL: ClickCorpsLocal(); break;
    case TAB_C_GLOBAL: ClickCorpsGlobal(); break;
    case TAB_C_SLG: ClickStarField(); break;
    case TAB_P_SOLO: ClickSoloRank(); break;
    case TAB_C_BOSS: ClickCorpsBoss(); break;
    case TAB_C_WORLD_SLG: ClickWorldSLG(); break;
    default: plat::log::warning(plat::text::Format("Rank: no tab {0}", tabIndex)); break;
  }
}

// Changes the tab number and heading alone and asks for nothing. Tabs 1 to 5 keep the first
// heading; the tests below replace it for 6 to 9.
void Rank_Model::SetRankIndex(std::int32_t tab) {
  RankIndex.set(tab);
  const char* heading = "Rank_corpsRank";
  if (tab == TAB_P_SOLO || tab == TAB_C_BOSS) heading = "Rank_refresh";
  if (tab == TAB_C_WORLD_SLG) heading = "worldslgtime_01";
  if (tab == TAB_C_SLG) heading = "slgtime_01";
  CenterText.set(localizedText(heading));
}

// Reads the zone flag at the moment of sending, so a change of zone has to be made before the
// call. The kind is a list number, not a tab number: tab 2 asks for kind 2, but tab 3 for kind 1.
void Rank_Model::request(std::int32_t kind) {
  RankViewManager::SendRankRsp(static_cast<std::int8_t>(kind), IsConquer.get());
}

void Rank_Model::playTweens() {
  if (Rank_View* v = view.get()) v->PlayTweens();
}

// Before the first own-place message both values are 0, which shows as the localised text for no
// rank.
void Rank_Model::showCachedPlaces() {
  PlayerRankIndex.set(PlaceText(personGlobleRank));
  CorpsRankIndex.set(PlaceText(corpsGlobleRank));
}

// Stops the refresh that timed lists start on the view. The cached places are put back because the
// solo and map war answers write their own place into the same label.
void Rank_Model::ClickPersonLocal() {
  if (RankIndex.get() == TAB_P_LOCAL) return;
  if (Rank_View* v = view.get()) v->StopRefresh();
  SetRankIndex(TAB_P_LOCAL);
  request(2);
  playTweens();
  showCachedPlaces();
}

// Shows no cached places, since the list asked for here brings fresh ones.
void Rank_Model::ClickPersonalGlobal() {
  if (RankIndex.get() == TAB_P_GLOBAL) return;
  if (Rank_View* v = view.get()) v->StopRefresh();
  request(1);
  SetRankIndex(TAB_P_GLOBAL);
  playTweens();
}

void Rank_Model::ClickCorpsLocal() {
  if (RankIndex.get() == TAB_C_LOCAL) return;
  if (Rank_View* v = view.get()) v->StopRefresh();
  SetRankIndex(TAB_C_LOCAL);
  request(4);
  playTweens();
  showCachedPlaces();
}

// Coming from tab 3 just kind 3 is sent, because the player list was asked for there; from other
// tabs kind 1 goes out first. That test reads the old tab, so it must stay ahead of SetRankIndex.
// The extra player answer does not redraw the rows, as onListReply matches it against tabs 2 and 3
// only.
void Rank_Model::ClickCorpsGlobal() {
  if (RankIndex.get() == TAB_C_GLOBAL) return;
  // The own places come with the player list's answer.
  if (RankIndex.get() != TAB_P_GLOBAL) request(1);
  if (Rank_View* v = view.get()) v->StopRefresh();
  request(3);
  SetRankIndex(TAB_C_GLOBAL);
  playTweens();
}

// The view's refresh is not stopped here; the map war answer starts it again with its own seconds.
void Rank_Model::ClickStarField() {
  if (RankIndex.get() == TAB_C_SLG) return;
  SetRankIndex(TAB_C_SLG);
  request(5);
  playTweens();
}

void Rank_Model::ClickSoloRank() {
  if (RankIndex.get() == TAB_P_SOLO) return;
  SetRankIndex(TAB_P_SOLO);
  request(6);
  playTweens();
}

// This list has no kind number: it is asked for through CorpsBossManager and answered by an event
// of its own.
void Rank_Model::ClickCorpsBoss() {
  if (RankIndex.get() == TAB_C_BOSS) return;
  SetRankIndex(TAB_C_BOSS);
  CorpsBossManager::GetCorpsBossProgress();
  playTweens();
}

void Rank_Model::ClickWorldSLG() {
  if (RankIndex.get() == TAB_C_WORLD_SLG) return;
  SetRankIndex(TAB_C_WORLD_SLG);
  request(8);
  playTweens();
}

// The flag is flipped first so that the request below carries the new zone.
void Rank_Model::ChangeZone() {
  IsConquer.set(!IsConquer.get());
  // The list kind of tabs 2 to 7.
  static constexpr std::int32_t kKindOfTab[] = {0, 0, 2, 1, 4, 3, 5, 6};
  // The first two slots of the table only fill the places of tabs 0 and 1, so the tab can be the
  // index: tab 5 reads kind 3. On tabs 1, 8 and 9 the flag still flips, and the next request sent
  // takes it along. A tab added to this range needs its slot in the table.
  const std::int32_t tab = RankIndex.get();
  if (tab >= TAB_P_LOCAL && tab <= TAB_P_SOLO) request(kKindOfTab[tab]);
}

// Copies whatever rows the manager holds now, whichever list they came from, so a caller must know
// that they belong to the open tab. Without a view the scrolling is skipped and the rows are still
// refilled.
void Rank_Model::RefreshRankList(bool reset) {
  Rank_View* v = view.get();
  if (reset && v) {
    if (plat::ui::ScrollView* scroll = v->playerScroll.get()) scroll->ResetPosition();
  }
  RefreshListInPlace(
      RankList, RankViewManager::RankList, [](const Rank& row) { return std::make_shared<RankBanner>(row); },
      [](RankBanner& banner, const Rank& row) { banner.Refresh(row); });
}

// The answer's seconds must be stored in the view's lastedTime before this call, as the handlers
// in AddListener do, because the countdown is started here.
void Rank_Model::RefreshStarFieldView(std::int32_t place) {
  PlayerRankIndex.set(PlaceText(static_cast<std::int16_t>(place)));
  if (Rank_View* v = view.get()) v->StartReresh();
  RefreshRankList(true);
}

// A missing view counts as hidden, so a list answer arriving then does not touch the rows.
bool Rank_Model::visible() const {
  const Rank_View* v = view.get();
  return v && v->IsVisible;
}

// Shared by the player and corps lists, which differ only in the two tabs passed in. Zone and
// label are taken whatever tab is open; just the rows wait for a matching one. On tab 2, for
// example, a player answer of sub-type 1 changes the zone name and leaves the rows alone.
void Rank_Model::onListReply(std::int32_t subType, const std::string& label, const std::string& zone,
                             std::int32_t ownTab, std::int32_t localTab) {
  ZoneName.set(zone);
  if (subType == 2 && !label.empty()) PlayerLocalLabel.set(localizedText(label));
  // A local list answers with sub-type 2: its tab shows it as it arrives.
  const std::int32_t tab = RankIndex.get();
  if (visible() && (tab == ownTab || (tab == localTab && subType == 2))) RefreshRankList(true);
}

// Stores the places for showCachedPlaces as well as showing them, so they survive a visit to a tab
// that overwrites the label.
void Rank_Model::onOwnPlaces(std::int32_t own, std::int32_t corps, bool isMyRankIndex, std::int32_t offset) {
  PlayerRankIndex.set(PlaceText(own));
  personGlobleRank = own;
  corpsGlobleRank = corps;
  CorpsRankIndex.set(PlaceText(corps));
  if (Rank_View* v = view.get()) v->Start_refreshShow();
  // The hook may be empty and is tested before use. The tag says what the number is: 0 goes with
  // the place itself, while 1 or -1 gives the direction of a change. An offset of 5 sends (1, 5)
  // and -3 sends (-1, -3); a place or an offset of 0 sends no tip.
  if (hooks.showRankTip) {
    if (isMyRankIndex && own != 0) {
      hooks.showRankTip(0, own);
    } else if (!isMyRankIndex && offset != 0) {
      hooks.showRankTip(offset > 0 ? 1 : -1, offset);
    }
  }
  const auto& myCorps = CorpsManager::myCorp;
  HaveCorps.set(corps != 0 && myCorps != nullptr);
  // Has to come before the lines below, which read myCorps: HaveCorps is true only if that pointer
  // is set. Icon and colour keep their old values when it is false.
  if (!HaveCorps.get()) return;
  MyCorpsIcon.set(ResourceDefine::GetCorpsIcons(myCorps->CorpsIconIndex));
  MyCorpsColor.set(RankBanner::ColorHex(myCorps->CorpsColor));
}

// Starts by dropping the old subscriptions, so calling it again does not double the handlers. The
// type list of each listener describes the values its event carries and has to change along with
// the event.
void Rank_Model::AddListener() {
  RemoveListener();
  auto add = [this](EGameEvent event, auto listener) {
    subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  using ListReply = Listener<std::int32_t, std::int32_t, std::string, std::string>;
  add(EGameEvent::E_RANK_GLOBAL_RSP,
      ListReply(this, "players", [this](std::int32_t sub, std::int32_t, const std::string& label, const std::string& zone) {
        onListReply(sub, label, zone, TAB_P_GLOBAL, TAB_P_LOCAL);
      }));
  add(EGameEvent::E_RANK_CORPS_RSP,
      ListReply(this, "corps", [this](std::int32_t sub, std::int32_t, const std::string& label, const std::string& zone) {
        onListReply(sub, label, zone, TAB_C_GLOBAL, TAB_C_LOCAL);
      }));
  // Solo data comes in two messages: this one refreshes the rows, the next brings the own place
  // and the seconds left.
  add(EGameEvent::E_RANK_SOLO_RSP,
      ListReply(this, "solo", [this](std::int32_t, std::int32_t, const std::string&, const std::string& zone) {
        ZoneName.set(zone);
        if (visible() && RankIndex.get() == TAB_P_SOLO) RefreshRankList(true);
      }));
  add(EGameEvent::E_RANK_SOLO_INFO_RSP,
      Listener<std::int32_t, std::int32_t>(this, "solo place", [this](std::int32_t seconds, std::int32_t place) {
        PlayerRankIndex.set(PlaceText(place));
        if (Rank_View* v = view.get()) {
          // Stored before StartReresh, so that the countdown starts from this answer's seconds.
          v->lastedTime = seconds;
          v->StartReresh();
        }
      }));
  // The tip is kept on the view and not shown here; sub-types other than 1 are dropped.
  add(EGameEvent::E_SLG_TIP, Listener<std::int32_t, std::string>(this, "map war tip", [this](std::int32_t sub, const std::string& tip) {
        if (Rank_View* v = view.get(); v && sub == 1) v->slgTip = tip;
      }));
  add(EGameEvent::E_RANK_STARFIELD_RSP,
      Listener<std::int32_t, std::string, std::int32_t, std::int32_t>(
          this, "map war", [this](std::int32_t sub, const std::string& zone, std::int32_t seconds, std::int32_t place) {
            ZoneName.set(zone);
            // Other sub-types change the zone name and nothing else.
            if (sub != 1) return;
            if (Rank_View* v = view.get()) v->lastedTime = seconds;
            RefreshStarFieldView(place);
          }));
  add(EGameEvent::E_CORPS_BOSS_PROGRESS_RANK,
      Listener<std::int32_t, Proto::CorpsProgress>(this, "corps boss", [this](std::int32_t seconds,
                                                                              const Proto::CorpsProgress& own) {
        ZoneName.set(localizedText("Corps_Boss"));
        if (Rank_View* v = view.get()) v->lastedTime = seconds;
        // The reply leaves the record out for a player without a ranked corps.
        if (own.ByteSizeLong() > 0) RefreshStarFieldView(own.rankid());
        PlayerRankIndex.set(localizedText("Rank_norank"));
        RefreshRankList(true);
      }));
  add(EGameEvent::E_REFRSH_MYRANK,
      Listener<std::int32_t, std::int32_t, bool, std::int32_t>(
          this, "own places", [this](std::int32_t own, std::int32_t corps, bool isMyRankIndex, std::int32_t offset) {
            onOwnPlaces(own, corps, isMyRankIndex, offset);
          }));
}

void Rank_Model::RemoveListener() { subscriptions_.clear(); }

// The hooks are listed by hand, so a field added to Hooks is not in this table until it is named
// here too.
CORVANE_HOOK_TABLE(Rank_Model::Hooks, "Rank_Model::hooks", Rank_Model::hooks, rankChange, showRankTip);
