// War information: the results of an ended war with their award merge, the
// award claim, the main figures, the reports, the notice push, the corps and
// war sign-ups and the opening countdown.
#include <charconv>
#include <string>
#include <system_error>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/MainViewAwards.h"
#include "player/map/MapReplies.h"
#include "player/map/MapView.h"
#include "player/map/Slg.h"
#include "player/map/SlgAwardSum.h"
#include "player/map/SlgManager.h"
#include "player/production/SaturatedSum.h"
#include "proto/SlgClient.pb.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::ProtoBody::readReply;

namespace {

// Accepts the text only when the whole of it is one decimal integer: "12" gives 12, while "", "
// 12", "+12", "12x" and a value beyond 64 bits are refused. After a refusal out is not to be used,
// since "12x" has already stored 12 there.
bool parseCount(const std::string& text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && at == end && !text.empty();
}

}  // namespace

// Items are matched by name, and the first of the player's items with that name takes the
// addition. A name listed twice in the corps' props is first appended and then added to that new
// entry, so the player still ends with one item.
void SlgAwardSum::AddAward(const Proto::CorpsEndInfo& corps, Proto::PlayerEndInfo& player) {
  for (const Proto::Icon& item : corps.props()) {
    Proto::Icon* held = nullptr;
    for (Proto::Icon& own : *player.mutable_props()) {
      if (own.name() == item.name()) {
        held = &own;
        break;
      }
    }
    // An item the player lacks is copied whole, its count text unchecked, so a count that is no
    // number passes through here.
    if (!held) {
      *player.add_props() = item;
      continue;
    }
    std::int64_t mine = 0;
    std::int64_t theirs = 0;
    // One unreadable count on either side leaves the player's item as it was, and the remaining
    // corps items are still merged.
    if (!parseCount(held->counttip(), mine) || !parseCount(item.counttip(), theirs)) {
      plat::log::warning("war award " + item.name() + ": count \"" + held->counttip() + "\" or \"" +
                         item.counttip() + "\" is no number; the player's item kept");
      continue;
    }
    // Counts travel as text, so the sum is written back as decimal digits: "100" held and "50"
    // from the corps become "150".
    held->set_counttip(std::to_string(SaturatedAdd(mine, theirs)));
  }
}

// Adds a corps' items to each player result carrying the same corps id; players of other corps are
// left alone. The players are changed in place, so a second run over the same lists would add the
// corps' share again.
void SlgAwardSum::Merge(const std::vector<Proto::CorpsEndInfo>& corps, std::vector<Proto::PlayerEndInfo>& players) {
  for (const Proto::CorpsEndInfo& result : corps) {
    for (Proto::PlayerEndInfo& player : players) {
      if (player.corps_id() == result.corps_id()) AddAward(result, player);
    }
  }
}

void SlgManager::SLG_END_INFO_RSP(ByteBuffer& reply) {
  const auto info = readReply<Proto::LOGIC_CLIENT_GET_SLG_WAR_END_INFO>(reply);
  if (!map_replies::Succeeded(info.result_info())) return;
  Slg& slg = Slg::instance();
  // Both lists are replaced, not extended, which gives the merge below fresh server figures on
  // each reply. A refused reply has returned by now and leaves the former results standing.
  slg.CorpsEndInfos.assign(info.corpsinfo().begin(), info.corpsinfo().end());
  slg.PersonEndInfos.assign(info.playerinfo().begin(), info.playerinfo().end());
  if (map_replies::CurrentTag() == Corvane::UI::UiTag::MainScreen) {
    Messenger::Broadcast(EGameEvent::E_Get_Slg_End_Info_Rsp);
  }
  SlgAwardSum::Merge(slg.CorpsEndInfos, slg.PersonEndInfos);
}

void SlgManager::SLG_GET_AWARD_RSP(ByteBuffer& reply) {
  const auto award = readReply<Proto::LOGIC_CLIENT_GET_PLAYER_AWARD>(reply);
  if (!map_replies::Succeeded(award.result_info())) return;
  if (Player::player) {
    Player::player->Coin(award.total_coin());
    Player::player->Contribute(award.total_contribution());
  }
  // Marked before the broadcast below, so a listener that looks up the player's end info finds the
  // award already received. There may be no such entry, and then only the flag is skipped.
  if (Proto::PlayerEndInfo* mine = Slg::instance().GetMyEndInfo()) mine->set_is_receive(true);
  if (MainViewAwards* main = mainViewAwards().For("ClearPendingAward")) main->ClearPendingAward();
  Messenger::Broadcast(EGameEvent::E_SLG_SHOW_EFFECT);
}

void SlgManager::SLG_MAIN_INFO_RSP(ByteBuffer& reply) {
  readReply<Proto::LOGIC_CLIENT_SLG_GET_MAININFO>(reply);
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_MAIN_INFO);
}

namespace {
// Shared path of the three report replies. Report must have a result_info(), and a refused reply
// ends here without any broadcast.
template <class Report>
void announceReport(ByteBuffer& reply, EGameEvent event) {
  auto report = std::make_shared<Report>(readReply<Report>(reply));
  if (!map_replies::Succeeded(report->result_info())) return;
  // The cast makes the broadcast argument a pointer to const: listeners share one report, may keep
  // it after this call, and cannot alter it for each other.
  Messenger::Broadcast(event, std::shared_ptr<const Report>(report));
}
}  // namespace

void SlgManager::GET_PERSONAL_REPORT_RSP(ByteBuffer& reply) {
  announceReport<Proto::LOGIC_CLIENT_GET_SLG_REPORT>(reply, EGameEvent::E_SLG_REFRESH_PERSONAL_REPORT);
}

void SlgManager::GET_CORPS_REPORT_RSP(ByteBuffer& reply) {
  announceReport<Proto::LOGIC_CLIENT_SLG_CORPS_DATA>(reply, EGameEvent::E_SLG_REFRESH_CORPS_REPORT);
}

void SlgManager::GET_RANK_REPORT_RSP(ByteBuffer& reply) {
  announceReport<Proto::LOGIC_CLIENT_GET_RANKING_BOARD>(reply, EGameEvent::E_SLG_REFRESH_RANK_REPORT);
}

void SlgManager::SLG_RED_NOTICE(ByteBuffer& reply) {
  const auto notice = readReply<Proto::LOGIC_CLIENT_PUSH_SLG_NOTICE>(reply);
  Messenger::Broadcast(EGameEvent::E_Get_Slg_Notice, notice.type());
}

void SlgManager::CORPS_SIGNUP_RSP(ByteBuffer& reply) {
  // Skips the two-byte reply id at the front. What follows depends on the flag read next: a text
  // after false, three integers after true.
  reply.setPosition(2);
  if (!reply.readBool()) {
    Corvane::UI::UITopManager::popWarning(reply.readUTF());
    return;
  }
  // The reads follow the wire order crystal, metal, coin; swapping two of them would swap the
  // stocks without any error.
  const std::int32_t crystal = reply.readInt();
  const std::int32_t metal = reply.readInt();
  const std::int32_t coin = reply.readInt();
  if (!CorpsManager::myCorp) {
    plat::log::warning("corps sign-up: the player has no corps; stock not kept");
    return;
  }
  CorpsManager::myCorp->stockCrystal = crystal;
  CorpsManager::myCorp->stockMetal = metal;
  CorpsManager::myCorp->StockCoin = coin;
}

void SlgManager::SLG_APPLY_RSP(ByteBuffer& reply) {
  const auto apply = readReply<Proto::LOGIC_CLIENT_SLG_APPLY>(reply);
  if (!map_replies::Succeeded(apply.result_info())) return;
  // The success text comes in err_info, the same field that carries other result texts.
  Corvane::UI::UITopManager::PopSucess(apply.result_info().err_info());
  Messenger::Broadcast(EGameEvent::E_SLG_APPLY, true, apply.apply_all_count(), apply.apply_count());
}

void SlgManager::GET_SLGAPPLIYLIST_RSP(ByteBuffer& reply) {
  auto members = std::make_shared<Proto::LOGIC_CLIENT_SIGNED_MEMBERS>(readReply<Proto::LOGIC_CLIENT_SIGNED_MEMBERS>(reply));
  if (!map_replies::Succeeded(members->result_info())) return;
  Messenger::Broadcast(EGameEvent::E_Get_SlgApplyList_RSP, std::shared_ptr<const Proto::LOGIC_CLIENT_SIGNED_MEMBERS>(members));
}

// After the two-byte id come two integers. The first is kept in Slg, while the second goes only to
// the map view, so without a registered view it is dropped.
void SlgManager::GET_STARTBATTLE_COUNTDOWN_RSP(ByteBuffer& reply) {
  reply.setPosition(2);
  const std::int32_t slgOpen = reply.readInt();
  const std::int32_t galaxyOpen = reply.readInt();
  Slg::instance().PushBegintime = slgOpen;
  if (MapView* view = mapView().For("GalaxyNextOpenTime")) view->GalaxyNextOpenTime(galaxyOpen);
}
