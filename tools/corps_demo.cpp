// The corps road against the stand-in game server on loopback, the player "me" of
// corps "c1" (the login snapshot's corps id), over the sample package's corps tables:
// the corps information (3021/27 -> 1168, the record printed: level, members in sort
// order, techs, ships, the queue's remaining/total seconds), the applicants (3021/12 ->
// 1113) and the pushes after them (1112, 1110, 1116, 1157), a donation (3021/21 ->
// 1156), a ship produced (3021/34 -> 1190) and the queue's head finished on the fake
// clock (1175), the new ship cancelled (3021/26 -> 1167), a personal tech bought
// (3021/45 -> 1287) and its buff times (3021/46 -> 1300), the contribution store
// (3051/1 -> 1340) and an exchange (3051/3 -> 1341), and the leave (3021/10 -> 1104),
// after which the corps id is none. Every request is printed with its ids and bytes,
// every reply by its id with its bytes, every corps event with its arguments, and what
// the replies ask of the success pop-up and the map's screens, in the words of the
// sample package's language file. Timers run on a fake clock and each step waits on
// its applied answer: two runs print the same. Exits 0 when every step was answered.
//
//   corps_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/CorpsServices.h"
#include "core/tables/rows/Techs.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/ui/Localization.h"
#include "player/CorpsRowHooks.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "proto/corpsStore.pb.h"
#include "tests/support/CorpsScript.h"
#include "tests/support/CorpsTables.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/Harness.h"
#include "tests/support/MapViewStub.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/PlayerViewStub.h"
#include "tests/support/SampleTexts.h"
#include "tests/support/ScriptPayloads.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"

namespace {

using testing_support::CorpsScript;

std::string text(const std::string& v) { return '"' + v + '"'; }
std::string text(std::int8_t v) { return std::to_string(v); }
std::string text(std::int16_t v) { return std::to_string(v); }
std::string text(std::int32_t v) { return std::to_string(v); }
std::string text(const std::shared_ptr<NoticeData>& v) {
  return v ? "notice " + std::to_string(v->uid) + " type " + std::to_string(v->noticeType) + " " + text(v->msg) : "none";
}
std::string text(const std::vector<Proto::CorpsStoreGoods>& goods) {
  std::string line = "[";
  for (const auto& g : goods) {
    if (line.size() > 1) line += ", ";
    line += std::to_string(g.sid()) + " " + g.name() + " cost " + std::to_string(g.cost_value()) +
            (g.unlocked() ? " open" : " locked " + g.unlock_msg());
  }
  return line + "]";
}

// Prints each corps event of the road with its arguments and counts them.
class EventPrinter {
 public:
  EventPrinter() {
    hear<std::string>(EGameEvent::E_corpsIdChange, "E_corpsIdChange");
    hear<>(EGameEvent::E_CORPS_GETINFO_RSP, "E_CORPS_GETINFO_RSP");
    hear<>(EGameEvent::E_CORPS_APPLY_REFRESH, "E_CORPS_APPLY_REFRESH");
    hear<>(EGameEvent::E_CORPS_PUSH_ADD, "E_CORPS_PUSH_ADD");
    hear<std::string, std::int16_t>(EGameEvent::E_CORPS_PUSH_TITLECHANGE, "E_CORPS_PUSH_TITLECHANGE");
    hear<std::string, std::string>(EGameEvent::E_CORPS_PUSH_LEADERCHANGE, "E_CORPS_PUSH_LEADERCHANGE");
    hear<std::shared_ptr<NoticeData>>(EGameEvent::E_CORPS_SYS_NOTICE_RSP, "E_CORPS_SYS_NOTICE_RSP");
    hear<std::int32_t>(EGameEvent::E_CORPS_DONATE_RSP, "E_CORPS_DONATE_RSP");
    hear<>(EGameEvent::E_CORPS_PRODUCE_RSP, "E_CORPS_PRODUCE_RSP");
    hear<std::int8_t>(EGameEvent::E_CORPS_SHIP_PRODUCED_RSP, "E_CORPS_SHIP_PRODUCED_RSP");
    hear<>(EGameEvent::E_CORPS_CANCEL_PRODUCE_RSP, "E_CORPS_CANCEL_PRODUCE_RSP");
    hear<std::int32_t>(EGameEvent::E_CORPS_BUYBUFF_RSP, "E_CORPS_BUYBUFF_RSP");
    hear<>(EGameEvent::E_GET_TECHLASTTIME, "E_GET_TECHLASTTIME");
    hear<std::int32_t, std::vector<Proto::CorpsStoreGoods>>(EGameEvent::E_REFRESH_CORPS_STORE,
                                                              "E_REFRESH_CORPS_STORE");
    hear<std::int32_t, std::int32_t>(EGameEvent::E_BUY_CORPS_GOODS_RSP, "E_BUY_CORPS_GOODS_RSP");
    hear<>(EGameEvent::E_CORPS_QUIT_RSP, "E_CORPS_QUIT_RSP");
  }

  int heard(EGameEvent event) const {
    int n = 0;
    for (const EGameEvent e : heard_) n += e == event ? 1 : 0;
    return n;
  }

 private:
  template <class... Args>
  void hear(EGameEvent event, const char* name) {
    subscriptions_.emplace_back(Messenger::AddListener(
        event, Listener<Args...>(this, name, [this, event, name](const Args&... args) {
          std::string line = std::string("   event ") + name;
          ((line += " " + text(args)), ...);
          std::printf("%s\n", line.c_str());
          heard_.push_back(event);
        })));
  }

  std::vector<EGameEvent> heard_;
  std::vector<Messenger::Subscription> subscriptions_;
};

std::string positionName(const Corps& corps, std::int16_t positionSid) {
  const std::shared_ptr<CorpsPosition> position = corps.GetPosition(positionSid);
  return position ? position->name : "(no position row)";
}

void printMembers(const Corps& corps) {
  CorpsMemberList members = corps.memberList;
  CorpsManager::SortMemberList(members);
  for (const auto& m : members) {
    std::printf("   member %s \"%s\" %s, level %d, week %d\n", m->userId.c_str(), m->roleName.c_str(),
                positionName(corps, m->PositionSid()).c_str(), m->playerLevel, m->weekContribution);
  }
  std::printf("   leader %s \"%s\"\n", corps.leaderUserName.c_str(), corps.leaderRoleName.c_str());
}

void printQueue(const Corps& corps) {
  if (corps.produceColonShip.empty()) std::printf("   queue empty\n");
  for (const auto& ship : corps.produceColonShip) {
    const auto& timer = ship->ProduceEvent();
    std::printf("   queue type %d entered %d, %.0f/%.0f s%s\n", ship->type, ship->enterTime,
                timer ? static_cast<double>(timer->RemainTime()) : 0.0, timer ? static_cast<double>(timer->allTime) : 0.0,
                ship == corps.producingShip ? " (producing)" : "");
  }
}

void printShips(const Corps& corps) {
  for (const auto& [type, ship] : corps.CorpShips) {
    std::printf("   ship type %d row %d %s x%d\n", type, ship->sid, ship->name.c_str(), ship->Count());
  }
}

void printStock(const Corps& corps) {
  std::printf("   stock mineral %d, corps coin %d\n", corps.StockMineral, corps.StockCoin);
}

void printRecord(const Corps& corps) {
  std::printf("-- corps %s \"%s\" level %d, experience %d/%d\n", corps.uid.c_str(), corps.corpsName.c_str(),
              corps.level, corps.currentExp, corps.levelUpNeedExp);
  printMembers(corps);
  for (const auto& [type, tech] : corps.techMap) {
    std::printf("   tech type %d row %d %s level %d\n", type, tech->sid, tech->name.c_str(), tech->level);
  }
  printShips(corps);
  printQueue(corps);
  printStock(corps);
}

void printCorpsId() {
  const std::string& id = CorpsManager::corpsId;
  std::printf("-- corps id %s, record %s\n", id.empty() ? "none" : id.c_str(), CorpsManager::myCorp ? "kept" : "none");
}

class CorpsDemo {
 public:
  explicit CorpsDemo(std::chrono::milliseconds wait) : client_(wait, true) {
    setTimerClock([this] { return now_; });
    CorpsScript::install(server_);
    // What the replies ask of the screens, printed as asked.
    playerScreens_.popSuccess = [](const std::string& key) {
      std::printf("   pop-up: success \"%s\"\n", plat::ui::Localization::Get(key).c_str());
    };
    const auto mapCall = [](const char* method) {
      return [method] { std::printf("   map screens: %s\n", method); };
    };
    mapScreens_.reinitMapView = mapCall("ReinitMapView");
    mapScreens_.clearFleetModel = mapCall("ClearFleetModel");
    mapScreens_.cleanCellViews = mapCall("CleanCellViews");
    mapScreens_.cleanBoard = mapCall("CleanBoard");
    mapScreens_.remainTimeText = [](const std::string& text) {
      std::printf("   map screens: RemainTimeText \"%s\"\n", text.c_str());
    };
  }

  bool run() {
    if (!client_.login(server_, "corps_demo")) return false;
    printCorpsId();
    return information() && members() && donation() && production() && techs() && store() && leave();
  }

 private:
  // Sends, then pumps until the event has been heard once more.
  template <class Send>
  bool step(const char* title, EGameEvent event, const Send& send) {
    std::printf("== %s\n", title);
    const int before = events_.heard(event);
    send();
    if (client_.pumpUntil([&] { return events_.heard(event) > before; })) return true;
    std::fprintf(stderr, "corps_demo: %s was not answered\n", title);
    return false;
  }
  Corps& corps() const { return *CorpsManager::myCorp; }

  bool information() {
    if (!step("the corps information", EGameEvent::E_CORPS_GETINFO_RSP, [] { CorpsManager::SendGetCorpInfo(); })) {
      return false;
    }
    if (!CorpsManager::myCorp) return false;
    printRecord(corps());
    return true;
  }

  bool members() {
    // The applicants' answer is followed by the four pushes; the notice comes last.
    if (!step("the applicants and the pushes after them", EGameEvent::E_CORPS_SYS_NOTICE_RSP,
              [] { CorpsManager::sendApplyList(); })) {
      return false;
    }
    for (const auto& a : corps().applyList) std::printf("   applicant %s \"%s\"\n", a->userId.c_str(), a->roleName.c_str());
    printMembers(corps());
    std::printf("   notices %zu, newest \"%s\"\n", corps().noticeMsgList.size(),
                corps().noticeMsgList.empty() ? "" : corps().noticeMsgList.front()->msg.c_str());
    return true;
  }

  bool donation() {
    if (!step("a donation", EGameEvent::E_CORPS_DONATE_RSP, [] { CorpsManager::SendDonate(50); })) return false;
    std::printf("   contribution %d, mine %d\n", Player::player->Contribute(), Player::player->Mine());
    printStock(corps());
    return true;
  }

  bool production() {
    if (!step("a ship produced", EGameEvent::E_CORPS_PRODUCE_RSP,
              [] { CorpsManager::SendProduceShip(CorpsScript::kProducedType); })) {
      return false;
    }
    printQueue(corps());
    printStock(corps());
    now_ += static_cast<float>(CorpsScript::kQueuedRemain);
    TimeEventManager::Instance().scan();
    std::printf("-- %d s later\n", CorpsScript::kQueuedRemain);
    printQueue(corps());
    if (!step("the queue's head finished (pushed)", EGameEvent::E_CORPS_SHIP_PRODUCED_RSP,
              [this] { server_.push({testing_support::framedPayload(CorpsScript::shipFinished())}); })) {
      return false;
    }
    printShips(corps());
    printQueue(corps());
    if (!step("the new ship cancelled", EGameEvent::E_CORPS_CANCEL_PRODUCE_RSP, [] {
          CorpsManager::DeleteCorpsShip(CorpsScript::kProducedType, CorpsScript::kProducedEnterTime);
        })) {
      return false;
    }
    printQueue(corps());
    printStock(corps());
    return true;
  }

  bool techs() {
    if (!step("a personal tech bought", EGameEvent::E_CORPS_BUYBUFF_RSP,
              [] { CorpsManager::SendBuyCorpsPersonTech(CorpsScript::kPersonalTechType); })) {
      return false;
    }
    std::printf("   contribution %d\n", Player::player->Contribute());
    if (!step("the personal buffs' times", EGameEvent::E_GET_TECHLASTTIME, [] { CorpsManager::GetTechLastedTime(); })) {
      return false;
    }
    for (const auto& [type, tech] : corps().techMap) {
      std::printf("   tech type %d buff %d s left\n", type, tech->lastedTime);
    }
    return true;
  }

  bool store() {
    return step("the contribution store", EGameEvent::E_REFRESH_CORPS_STORE,
                [] { CorpsManager::SendRefreshCorpsStore(); }) &&
           step("an exchange", EGameEvent::E_BUY_CORPS_GOODS_RSP,
                [] { CorpsManager::SendBuyCorpsGoods(CorpsScript::kGoodsSid, 1); });
  }

  bool leave() {
    if (!step("the leave", EGameEvent::E_CORPS_QUIT_RSP, [] { CorpsManager::sendQuitCorps(); })) return false;
    printCorpsId();
    return CorpsManager::corpsId.empty() && !CorpsManager::myCorp;
  }

  static testing_support::SnapshotValues snapshot() {
    testing_support::SnapshotValues s;
    s.userId = CorpsScript::kUserId;
    s.roleName = "Me";
    s.corpsId = CorpsScript::kCorpsId;
    return s;
  }

  // The timers' clock, moved by the road only.
  float now_ = 1.0f;
  // The corps replies' calls of the player's and the map's screens.
  testing_support::PlayerViewStub playerScreens_;
  testing_support::MapViewStub mapScreens_;
  testing_support::FakeGameServer server_{snapshot()};
  EventPrinter events_;
  demo_support::DemoGameClient client_;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: corps_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The corps road: information and record, applicants and pushes, a donation, a ship produced,\n"
    "finished and cancelled, a tech, the store and an exchange, the leave.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"corps_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "corps_demo");
  if (!wait) return 2;
  testing_support::Harness stage;
  testing_support::useSamplePackageTexts();
  auto tables = testing_support::playerSampleTables();
  testing_support::addCorpsTables(*tables, "package");
  SampleFactoryComponent::setTables(tables);
  // As the game's wiring installs them: the corps manager, the record's hooks and the
  // snapshot's corps id.
  InstallCorpsManager();
  InstallCorpsRowHooks();
  testing_support::PlayerFeaturesStub features;
  features.setCorpsId = CorpsManager::SetCorpsIdFromSnapshot;
  bool done = false;
  {
    CorpsDemo demo(*wait);
    done = demo.run();
  }
  Player::player.reset();
  TimeEventManager::Instance().Release();
  setTimerClock({});
  SampleFactoryComponent::setTables(nullptr);
  corpsRowServices() = {};
  plat::ui::Localization::Reset();
  std::printf(done ? "corps_demo: done\n" : "corps_demo: the road did not finish\n");
  return done ? 0 : 1;
}
