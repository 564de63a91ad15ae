// The fourteen replies of the main-view manager. Each reads its whole body
// before it changes anything where a short body could otherwise leave a half
// applied record; a short body throws the buffer's error, which the pump logs.
#include <algorithm>
#include <memory>
#include <utility>

#include "battle/session/BattleManager.h"
#include "base/workers/SCVManager.h"
#include "commerce/store/MonthCardData.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/main/MainViewManager.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/role/Login_View.h"
#include "login/settings/GameSetting_Model.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "platform/ui/Markup.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "proto/sendServerInfo.pb.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/Corps_Model.h"
#include "player/map/Slg.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;
using Corvane::UI::UiTag;

namespace {

// Gives the current player or throws the buffer's error type, so a reply that comes too early ends
// in the same way as a malformed body. The reference is meant for use within one reply.
Player& held() {
  if (!Player::player) throw BufferFormatError("main view reply before the first snapshot");
  return *Player::player;
}

// A server's text on the warning banner, shown as it stands.
void warnServerText(const std::string& text) {
  Corvane::UI::UITopManager::popWarning(plat::ui::EscapeMarkup(text), {}, true);
}

// Blank text gives an empty string. For "  ab " the first kept index is 2 and the last is 3, so
// two characters are copied from index 2.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Gives one piece more than there are separators, and empty pieces are kept: "12,ab" gives "12"
// and "ab", "a,,b" gives three pieces, and empty text gives one empty piece. The result is
// therefore never an empty vector.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace

// All handlers are static and share one signature, so the table below can hold them as plain
// function pointers. The order of the reads in each handler is the layout of the message: moving a
// read, even between fields of the same type, assigns the wrong values.
struct MainViewReplies {
  static void refreshServerInfo(MainViewManager&, ByteBuffer& b) {
    // The message is parsed as a whole before the first assignment. Nothing here needs a player,
    // so these settings can arrive before the first snapshot.
    const auto info = Corvane::Net::ProtoBody::read<Proto::serverInfo>(b);
    Corps_Model::creatUb = info.create_corps_cost();
    Corps_Model::buyMaster = info.buy_corps_master_cost();
    Slg::instance().Notice = info.corpswarmatchcondition();
    GameSetting_Model::showGift = info.gift_code_exchange_function_open();
    GameSetting_Model::channelInfo = info.group_info();
    GameSetting_Model::showQRCodeBtn = info.show_qr_code();
    BattleManager::slgLimitLevel = info.player_enter_slg_level();
    BattleManager::rankLimitLevel = info.qualifying_enter_level();
    BattleManager::soloLimitLevel = info.slg_solo_need_level();
    Login_Model::ub = info.modify_role_name_cost();
    if (IManager* m = GeneralManager::FindManager("CommonManager")) {
      if (auto* common = dynamic_cast<CommonManager*>(m)) common->BuyRankCountCost = info.buyqualifybattlecount();
    }
    GalaxyBattleManager::galaxyLimitLevel = info.camp_war_need_level();
    const std::vector<std::string> group = split(info.platformqqgroup(), ',');
    // More than one piece means the text held a comma. Without one, the login manager keeps its
    // earlier number and key; pieces after the second are ignored.
    if (group.size() > 1) {
      if (LoginManager* login = FindLoginManager()) {
        login->OfficialQQGroupNumber = trimmed(group[0]);
        login->OfficialQQKey = trimmed(group[1]);
      }
    }
    BattleManager::isOpenColoAttack(info.isopencolonattack());
    BattleManager::slgBattlePrepareTime = info.slg_atk_prepare_time();
    // The chat line's cost is the cost of the last settings push.
    MainScreen_Model::ChatCostProperty.set(info.globle_chat_coin());
    // Sent last, so that the settings above are already in place for its listeners.
    Messenger::Broadcast(EGameEvent::E_REFRSH_CONFIG, info.globle_chat_coin(), info.forumurl());
  }

  static void systemNotice(MainViewManager& m, ByteBuffer& b) {
    const std::string text = b.readUTF();
    if (text.empty()) return;
    Messenger::Broadcast(EGameEvent::E_SYSTEM_NOTICE, text);
    const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
    if (ui && ui->currentTag != UiTag::GameSetting && ui->currentTag != UiTag::Login) {
      // The text must be stored before AddPop, which may open the announcement at once and reads
      // announceMsg to do so. If a notice is still waiting, its text is replaced and only the
      // newer one is shown.
      m.announceMsg = text;
      m.AddPop(MainViewManager::Type_Announce);
    }
  }

  static void refreshRes(MainViewManager&, ByteBuffer& b) {
    const std::int32_t uid = b.readInt();
    const int count = b.readByte_();
    // A missing player is handled like an unknown station: the event reports failure for this uid
    // and the entries stay unread.
    auto station = Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr;
    if (!station) {
      Messenger::Broadcast(EGameEvent::E_REFRESH_RES_RSP, uid, false, false);
      return;
    }
    struct Entry {
      std::int8_t key;
      std::int32_t stock;
    };
    // All entries are read before the first is applied, so a short body changes no stock.
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
      const std::int8_t key = b.readByte();
      entries.push_back({key, b.readInt()});
    }
    for (const Entry& e : entries) {
      // The lookup can find no slot or an empty one; both are logged and skipped, and the
      // remaining entries still apply.
      const auto* refine = station->buildings.find(e.key);
      if (!refine || !*refine) {
        plat::log::warning("refinery stock for key " + std::to_string(e.key) + " of station " + std::to_string(uid) +
                           ", which has no such refinery");
        continue;
      }
      (*refine)->ResCount(e.stock);
      const float cap = static_cast<float>((*refine)->resourceCap);
      // A capacity of 0 counts as empty and avoids a division by zero. The event's last flag turns
      // true from about 30 percent: 450 of 1000 gives 0.45 and true, 200 of 1000 gives 0.2 and
      // false. One event goes out per applied entry.
      const float fraction = cap > 0 ? static_cast<float>(e.stock) / cap : 0.0f;
      Messenger::Broadcast(EGameEvent::E_REFRESH_RES_RSP, uid, true, fraction >= 0.3f);
    }
  }

  static void monthCardAward(MainViewManager&, ByteBuffer& b) {
    // The record is filled on its own first, so an error while reading leaves the player's
    // previous card in place.
    auto record = std::make_shared<MonthCardData>();
    record->byteRead(b);
    Player& p = held();
    p.hasGetMonthCard = true;
    p.monthCardData = std::move(record);
    Messenger::Broadcast(EGameEvent::E_OnMonthCardChange);
  }

  static void expRefresh(MainViewManager&, ByteBuffer& b) {
    const std::int16_t level = b.readShort();
    const std::int16_t maxLevel = b.readShort();
    const std::int32_t exp = b.readInt();
    Player& p = held();
    p.LevelSid(level);
    p.MaxLevel(maxLevel);
    // Above the maximum, such as level 31 with maximum 30, the player still takes both values and
    // the experience, but neither the storeLevel service nor E_levelChange hears of it.
    if (level <= maxLevel) {
      if (const auto& store = playerServices().storeLevel) store(level);
      Messenger::Broadcast(EGameEvent::E_levelChange, std::int32_t{level});
    }
    p.Exp(exp);
  }

  static void storeScv(MainViewManager&, ByteBuffer& b) {
    const bool success = b.readBool();
    // The text is in the body only on failure; the two counts and the coin value follow in both
    // cases, so the text has to be read before them.
    const std::string text = success ? std::string() : b.readUTF();
    const std::int8_t total = b.readByte();
    const std::int8_t free = b.readByte();
    const std::int32_t coin = b.readInt();
    if (!success) warnServerText(text);
    SCVManager::TotalCount(total);
    SCVManager::AvaliableCount(free);
    held().Coin(coin);
  }

  static void storeCoinRes(MainViewManager&, ByteBuffer& b) {
    // The two outcomes have different bodies: three numbers on success, a text and the coin value
    // on failure. Crystal comes before metal here, the reverse of the compensation messages.
    if (b.readBool()) {
      const std::int32_t coin = b.readInt();
      const std::int32_t crystal = b.readInt();
      const std::int32_t metal = b.readInt();
      Player& p = held();
      p.Coin(coin);
      p.Crystal(crystal);
      p.Metal(metal);
      return;
    }
    const std::string text = b.readUTF();
    const std::int32_t coin = b.readInt();
    warnServerText(text);
    held().Coin(coin);
  }

  static void storeBuff(MainViewManager&, ByteBuffer& b) {
    if (b.readBool()) {
      // The player is fetched before the remaining reads because AddBuffActiveEvent takes the
      // buffer itself and continues from its current position.
      Player& p = held();
      p.Coin(b.readInt());
      // The value is dropped, but the read is needed to move the buffer on to the buff data.
      b.readInt();
      p.AddBuffActiveEvent(b);
      Messenger::Broadcast(EGameEvent::E_STORE_BUFF_RSP, true);
      return;
    }
    const std::string text = b.readUTF();
    const std::int32_t coin = b.readInt();
    b.readInt();
    warnServerText(text);
    held().Coin(coin);
  }

  static void rankTime(MainViewManager&, ByteBuffer& b) {
    std::string time = b.readUTF();
    const std::int16_t rank = b.readShort();
    std::string tips = b.readUTF();
    const std::int32_t seconds = b.readInt();
    Player& p = held();
    p.rankTime = std::move(time);
    p.rankID = rank;
    BattleManager::pvpTips = std::move(tips);
    // The countdown and the texts are updated before E_Refresh_Pvp_Time, so a listener finds the
    // new values.
    BattleManager::RestartPvpCountDown(seconds);
    Messenger::Broadcast(EGameEvent::E_Refresh_Pvp_Time);
  }

  static void newRankSeason(MainViewManager& m, ByteBuffer& b) {
    std::vector<std::int16_t> list;
    // Separate statements fix the read order. The fifth number comes after the text in the
    // message, so index 4 of the list is read last; index 3 goes to HonorSid and index 4 to Score.
    list.push_back(b.readShort());
    list.push_back(b.readShort());
    list.push_back(b.readShort());
    list.push_back(b.readShort());
    std::string info = b.readUTF();
    list.push_back(b.readShort());
    m.seasonList = std::move(list);
    m.seasonInfo = std::move(info);
    Player& p = held();
    p.HonorSid(m.seasonList[3]);
    p.Score(m.seasonList[4]);
    // AddPop may open the season page at once, and showKind passes seasonList and seasonInfo to
    // it, so both are stored beforehand.
    m.AddPop(MainViewManager::Type_SetSeason);
    Messenger::Broadcast(EGameEvent::E_NEW_RANLSEASON_INFO);
  }

  static void compensation(MainViewManager& m, ByteBuffer& b) {
    // A false flag ends the message: no pop-up is queued and no event is sent.
    if (!b.readBool()) return;
    const std::int32_t metal = b.readInt();
    const std::int32_t crystal = b.readInt();
    // If the pop-up can open now, E_Show_Compensation goes out from within AddPop, ahead of the
    // amounts in the next event. The amounts are only announced here; the player's stocks change
    // in compensationReply.
    m.AddPop(MainViewManager::Type_Compensation);
    Messenger::Broadcast(EGameEvent::E_ResourceCompensation, metal, crystal);
  }

  static void compensationReply(MainViewManager&, ByteBuffer& b) {
    if (b.readBool()) {
      const std::int32_t metal = b.readInt();
      const std::int32_t crystal = b.readInt();
      Player& p = held();
      p.Metal(metal);
      p.Crystal(crystal);
      Messenger::Broadcast(EGameEvent::E_ResourceCompensation_RSP, true);
      return;
    }
    // The failure event goes out before the text is read, so listeners get their answer even if
    // the text is cut short.
    Messenger::Broadcast(EGameEvent::E_ResourceCompensation_RSP, false);
    warnServerText(b.readUTF());
  }

  static void slgBattleEnd(MainViewManager& m, ByteBuffer& b) {
    const bool corps = b.readBool();
    const std::int32_t value = b.readInt();
    const bool world = b.readBool();
    b.readInt();
    // Both flags are overwritten by each message, so a false also withdraws an award still marked
    // as pending. ClearPendingAward later lowers one of them.
    m.hasSlgAward = corps;
    m.hasWorldSlgAward = world;
    Messenger::Broadcast(EGameEvent::E_Slg_Battle_Server_End, value);
  }

  // Reads every entry aside and commits after the last, so that an unknown
  // row id leaves the marches as they were.
  static void slgColon(MainViewManager&, ByteBuffer& b) {
    // With a count of 0 the loops over stations do nothing, and the map marches end up empty, each
    // held one having its time handlers removed.
    const int count = b.readShort();
    const SampleFactory* tables = SampleFactoryComponent::Tables().get();
    std::vector<std::shared_ptr<ColonizeStation>> stations;
    for (int i = 0; i < count; ++i) {
      const std::int16_t sid = b.readShort();
      auto station = tables ? tables->colonizeStation.getInstance(sid) : nullptr;
      if (!station) {
        plat::log::error("ColonizeStation sid Erro:" + std::to_string(sid));
        // Skipping just this record isn't possible: its remaining bytes are read through the
        // station object, so without one the start of the next record is unknown. Missing tables
        // end here too.
        return;
      }
      snapshotSections().colonizeStation(b)(*station);
      stations.push_back(std::move(station));
    }
    Slg& slg = Slg::instance();
    Slg::MarchMap marches;
    for (std::size_t i = 0; i < stations.size(); ++i) {
      const auto& station = stations[i];
      // The number is the position in the whole message, broken stations included: with the second
      // of three broken, new map marches get 0 and 2. A reused march isn't given a new one.
      const auto number = static_cast<std::int32_t>(i);
      // A broken station never enters marches. If uid 7 was on the map and now arrives broken, it
      // is kept in slgColonBreak, and the loop further down stops its old map march.
      if (station->state == Player::CS_BROKEN) {
        if (auto march = slg.GetColBreak(station->uid)) {
          march->slgColonize->SetStation(station);
        } else {
          auto colon = std::make_shared<FleetColon>(station, station->state);
          slg.slgColonBreak[station->uid] = std::make_shared<FleetMarch>(colon, number);
        }
        continue;
      }
      // Whatever other state the server sent, the station counts as being on the map from here on.
      station->state = Player::CS_SLGMAP;
      auto march = slg.GetColFleetMarch(station->uid);
      if (march) {
        // An existing march keeps its identity and only gets the new station. AddTimeHandler is
        // called for new marches alone, so a refresh doesn't register a reused one again.
        march->slgColonize->SetStation(station);
      } else {
        auto colon = std::make_shared<FleetColon>(station, Player::CS_SLGMAP);
        march = std::make_shared<FleetMarch>(colon, number);
        slg.slgColonMarth[station->uid] = march;
        march->AddTimeHandler();
      }
      marches[station->uid] = march;
    }
    // A march this list no longer holds stops ticking with its record.
    for (const auto& [uid, held] : slg.slgColonMarth) {
      if (held && !marches.contains(uid)) held->RemoveTimeHandlers();
    }
    // Must come after the loop above, which needs both the old map and the filled new one to find
    // the marches that were dropped.
    slg.slgColonMarth = std::move(marches);
    Messenger::Broadcast(EGameEvent::E_colonizeRefresh);
  }
};

namespace {

using Handler = void (*)(MainViewManager&, ByteBuffer&);
struct Entry {
  std::int16_t id;
  Handler handler;
};

// Built on first use and kept for the life of the program, so references into it stay valid. A new
// reply needs only a row here: registration and HandledReplies both walk this table.
const std::vector<Entry>& table() {
  static const std::vector<Entry> entries = {
      {1323, MainViewReplies::refreshServerInfo}, {1152, MainViewReplies::systemNotice},
      {1055, MainViewReplies::refreshRes},        {2054, MainViewReplies::monthCardAward},
      {1049, MainViewReplies::expRefresh},        {1061, MainViewReplies::storeScv},
      {1193, MainViewReplies::storeCoinRes},      {1217, MainViewReplies::storeBuff},
      {1280, MainViewReplies::rankTime},          {1281, MainViewReplies::newRankSeason},
      {2069, MainViewReplies::compensation},      {1294, MainViewReplies::compensationReply},
      {1305, MainViewReplies::slgBattleEnd},      {4516, MainViewReplies::slgColon},
  };
  return entries;
}

}  // namespace

const std::vector<std::int16_t>& MainViewManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = [] {
    std::vector<std::int16_t> out;
    for (const Entry& e : table()) out.push_back(e.id);
    return out;
  }();
  return ids;
}

void MainViewManager::RegistNetHandler() {
  for (const Entry& e : table()) {
    // The handler pointer is copied into the lambda, but the manager is captured by its address,
    // so it has to outlive the registration. The id argument is ignored because each id gets its
    // own lambda.
    GeneralManager::RegistProtocal(e.id, [this, handler = e.handler](std::int16_t, ByteBuffer& b) { handler(*this, b); });
  }
}
