// The corps workshop road on the screens against the stand-in game server on loopback,
// the player "me" logged in as the master of "c1": the corps screen (3021/27, 3021/12 ->
// 1168, 1113); the tech tab (3021/46 -> 1300) with its items, the shield's buff running;
// the shield's detail and upgrade (3021/18 -> 1123, then 3021/46 -> 1300); the engine's
// buff bought (3021/45 -> 1287, a timer of an hour); the ship tab with the stage's model
// and scale for the scout and the carrier; the carrier ordered (3021/34 -> 1190); the
// countdown a second a step; the scout sped up (3021/36 -> 1192); the carrier in slot 2
// cancelled (3021/26 -> 1167); the scout's end pushed (1175) once its time has passed;
// the contribution store (3051/1 -> 1340) with its cells in order; two of a goods
// exchanged (3051/3 -> 1341); and the map war's hand-over pop-up for "Kite" with 250,000
// map mineral, 60,000 sent (5504/4). Every request is printed with its ids and bytes,
// every reply by its id, the items and bound values after each step. Time runs on the
// fake clock and each step waits on its applied answers: two runs print the same.
// Exits 0 when the road finished.
//
//   corps_tech_ships_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/tables/rows/Techs.h"
#include "core/timer/TimeEvent.h"
#include "player/Player.h"
#include "social/store/ConStoreItem.h"
#include "tests/social/corps/CorpsWorkshopRoadRig.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::CorpsScript;
using testing_support::CorpsWorkshopRoadRig;

// This is text, not a number, because handOver() passes it to the pop-up as typed input, and it is
// printed with %s.
constexpr const char* kHandOverCount = "60000";

const char* yesNo(bool v) { return v ? "yes" : "no"; }

// Plays the road as one chain of stages on a single rig. The stages share that rig and the static
// Player and CorpsManager state, and each starts from what the one before left, so they cannot be
// reordered freely: the tabs need the view corpsScreen() opens, and the queue steps need the
// carrier ordered first.
class CorpsTechShipsDemo {
 public:
  explicit CorpsTechShipsDemo(std::chrono::milliseconds wait) { rig_.wait = wait; }

  // The && chain stops at the first stage that returns false. That stage has already named itself
  // through fail(), so nothing more is reported here.
  bool run() {
    std::printf("== login\n");
    if (!rig_.loginWithContribution()) return fail("the login");
    // The login does not go through step(), so its replies are fetched and printed here.
    for (const std::int16_t id : rig_.takeReplies()) std::printf("<- reply %d\n", id);
    // Player::player is dereferenced without a check, which is why this comes after the login has
    // succeeded.
    std::printf("   corps id %s, coin %d, contribution %d\n", CorpsManager::corpsId.str().c_str(),
                Player::player->Coin(), Player::player->Contribute());
    return corpsScreen() && techTab() && shipTab() && storeTab() && handOver();
  }

 private:
  // Returns false so that a caller can report and leave in one expression, as in "return
  // fail(...)" or "done || fail(...)". The message goes to stderr, apart from the transcript on
  // stdout.
  bool fail(const char* step) {
    std::fprintf(stderr, "corps_tech_ships_demo: %s did not finish\n", step);
    return false;
  }

  // Runs the action, waits for the requests and replies it brings and prints them.
  bool step(const char* title, const std::function<void()>& action, std::size_t requests, std::size_t replies) {
    std::printf("== %s\n", title);
    // The rig reports through this flag whether the step finished; the traffic it returns is
    // printed either way, so a step that got stuck still shows what did arrive.
    bool done = false;
    const auto traffic = rig_.step(action, requests, replies, done);
    // Requests are listed first and replies after them, whatever their order on the wire. The
    // shield's upgrade, with two of each, prints two "->" lines and then two "<-" lines, so the
    // transcript does not show which reply came between the requests.
    for (const auto& r : traffic.requests) std::printf("-> request %s  %s\n", r.ids.c_str(), r.hex.c_str());
    for (const std::int16_t id : traffic.replies) std::printf("<- reply %d\n", id);
    return done || fail(title);
  }

  void printTechs() {
    CorpsTechPanel_Model& t = rig_.tech();
    // Both lists go through one format; the printed tab value is what tells their items apart. The
    // braces hold pointers, so the lists are not copied.
    for (const auto* list : {&t.TechList, &t.SLGTechList}) {
      for (const auto& i : list->items()) {
        std::printf("   tech %d \"%s\" tab %d level %d, zero %s, max %s, can level %s, bought %s \"%s\", price \"%s\"\n",
                    i->m_sid, i->TechNameProperty.get().c_str(), i->TechTabProperty.get(), i->LevelProperty.get(),
                    yesNo(i->IsZeroLevelProperty.get()), yesNo(i->IsMaxProperty.get()),
                    yesNo(i->CanLevelUpProperty.get()), yesNo(i->BoughtProperty.get()),
                    i->TimeLeftProperty.get().c_str(), i->ContributionCostProperty.get().c_str());
      }
    }
  }
  // Called before and after the upgrade, so that the two lines can be compared. The yes or no in
  // brackets after each cost is that cost's own "is ok" flag.
  void printDetail() {
    CorpsTechPanel_Model& t = rig_.tech();
    std::printf("   detail shown %s: \"%s\" coin \"%s\" (%s), mineral \"%s\" (%s), can level %s\n",
                yesNo(t.IsShowDetail_UPProperty.get()), t.TechDescribeProperty.get().c_str(),
                t.CoinValueProperty.get().c_str(), yesNo(t.CoinIsOkProperty.get()), t.MineralValueProperty.get().c_str(),
                yesNo(t.MineralIsOkProperty.get()), yesNo(t.CanLevelUpProperty.get()));
  }
  void printShip() {
    CorpsShipPanel_Model& s = rig_.ships();
    // The model is null when there is no stage or the stage shows nothing; the scale is then
    // printed as 0.00. Otherwise the x scale stands for the model's size.
    const plat::GameObject* model = rig_.scene.stage() ? rig_.scene.stage()->shownModel() : nullptr;
    std::printf("   stage model \"%s\" scale %.2f\n", rig_.scene.shown().c_str(),
                model ? model->transform().localScale().x : 0.0f);
    std::printf("   ship \"%s\" \"%s\" count %d, bars %.1f %.1f %.1f, coin \"%s\" metal \"%s\" crystal \"%s\", time \"%s\", "
                "can produce %s\n",
                s.ShipNameProperty.get().c_str(), s.ShipLevelProperty.get().c_str(), s.ShipCountProperty.get(),
                s.APercentProperty.get(), s.SPercentProperty.get(), s.DPercentProperty.get(),
                s.ShipCoinProperty.get().c_str(), s.ShipMetalProperty.get().c_str(),
                s.ShipCrystalProperty.get().c_str(), s.ShipTimeProperty.get().c_str(),
                yesNo(s.CanProduceProperty.get()));
  }
  void printQueue() {
    CorpsShipPanel_Model& s = rig_.ships();
    // The line starts with its own indent and ends itself, so shipTab() can print "after N s:" in
    // front of it without a line break.
    std::printf("   producing \"%s\" %s of %s, done %.3f, mark %.3f, speed-up %d coin for \"%s\", delete %s\n",
                s.ProduceIconProperty.get().c_str(), s.ProduceRemainProperty.get().c_str(),
                s.ProduceTotalProperty.get().c_str(), s.ProducePercentProperty.get(), s.ReducePercentProperty.get(),
                s.CDCostProperty.get(), s.CDTimeProperty.get().c_str(), yesNo(s.CanDeleteProperty.get()));
    std::printf("   slots");
    for (const auto& slot : s.WaitShipList.items()) {
      // A trailing x marks a slot that can be deleted: index "2" with an empty icon prints as 2:""
      // followed by x when deletable, and without the x when not.
      std::printf(" %s:\"%s\"%s", slot->IndexProperty.get().c_str(), slot->IconProperty.get().c_str(),
                  slot->CanDeleteProperty.get() ? "x" : "");
    }
    std::printf("\n");
  }
  // Needs both the corps and the player to be set, as they are dereferenced unchecked. The values
  // are read afresh at each call, so a print after a paid step shows what it cost.
  void printStock() {
    const Corps& c = *CorpsManager::myCorp;
    std::printf("   corps stock mineral %d coin %d; player coin %d, contribution %d\n", c.StockMineral, c.StockCoin,
                Player::player->Coin(), Player::player->Contribute());
  }
  void printStore() {
    CorpsContributionStore_Model& s = rig_.store();
    for (const auto& c : s.StoreItemList.items()) {
      // A cell without a goods row prints 0 as its id instead of dereferencing null.
      std::printf("   cell %d \"%s\" price \"%s\" open %s \"%s\"\n", c->m_corpsStore ? c->m_corpsStore->sid() : 0,
                  c->NameProperty.get().c_str(), c->NeedValueProperty.get().c_str(), yesNo(c->IsLockProperty.get()),
                  c->RemainingAcountProperty.get().c_str());
    }
    std::printf("   countdown \"%s\"\n", s.CountDownTimeProperty.get().c_str());
  }
  void printExchange() {
    CorpsContributionStore_Model& s = rig_.store();
    // The need is cast to long long because %lld demands exactly that type, whichever integer type
    // the property holds.
    std::printf("   exchange shown %s: icon \"%s\" \"%s\", have %d, count %d, need %lld in \"%s\"\n",
                yesNo(s.ShowExchangeProperty.get()), s.GoodsIconProperty.get().c_str(),
                s.RemingCountProperty.get().c_str(), s.HaveCountProperty.get(), s.ExchangeCountProperty.get(),
                static_cast<long long>(s.NeedCountProperty.get()), s.ColorNeedProperty.get().c_str());
  }

  bool corpsScreen() {
    if (!step("the corps screen", [this] { rig_.manager->Enter(UiTag::Corps, {std::int32_t{Corps_Model::TAB_MEMBER}}); },
              2, 2)) {
      return false;
    }
    // The later stages use rig_.view()->model without a check, so a missing view has to end the
    // run here, even when the expected traffic arrived.
    if (!rig_.view()) return fail("the corps screen");
    printStock();
    return true;
  }

  bool techTab() {
    if (!step("the tech tab", [this] { rig_.view()->model->OptionTech(); }, 1, 1)) return false;
    printTechs();
    auto shield = rig_.personalTech(CorpsScript::kShieldType);
    if (!shield) return fail("the shield's item");
    std::printf("== the shield's detail\n");
    // Two different Upgrade methods take part: this one, on the item, opens the detail that
    // printDetail() reads, while the panel model's, called in the next step, sends the request.
    // The panel's takes no argument, so it relies on the item chosen here.
    shield->Upgrade();
    printDetail();
    if (!step("upgrade the shield", [this] { rig_.tech().Upgrade(); }, 2, 2)) return false;
    printDetail();
    printTechs();
    printStock();
    // Looked up after the upgrade, whose second reply brings the tech list again, so that no item
    // from before that reply is used.
    auto engine = rig_.personalTech(2);
    if (!engine) return fail("the engine's item");
    if (!step("buy the engine's buff", [&] { engine->BuyPersonScience(); }, 1, 1)) return false;
    printTechs();
    // Read after the purchase step has succeeded, since the timer is dereferenced unchecked and
    // belongs to the buff just bought.
    std::printf("   engine buff timer %.0f s\n", engine->m_tech->TechBuffEvevt()->RemainTime());
    printStock();
    return true;
  }

  bool shipTab() {
    // Zero requests and zero replies: opening this tab is expected to cause no traffic, unlike the
    // tech and store tabs.
    if (!step("the ship tab", [this] { rig_.view()->model->OptionShip(); }, 0, 0)) return false;
    printShip();
    printQueue();
    std::printf("== the next ship\n");
    // OrderShip() takes no argument and orders the ship on show, so this move from the scout to
    // the carrier decides what the next step orders.
    rig_.ships().RightClick();
    printShip();
    if (!step("order a carrier", [this] { rig_.ships().OrderShip(); }, 1, 1)) return false;
    printQueue();
    printStock();
    for (int second = 1; second <= 3; ++second) {
      // The clock moves one second at a time, so that the queue can be printed at each of the
      // three seconds; a single advance of three would show just the last state.
      rig_.advance(1.0f);
      std::printf("   after %d s:", second);
      printQueue();
    }
    if (!step("speed the scout up", [this] { rig_.ships().BuyProduceCD(); }, 1, 1)) return false;
    printQueue();
    printStock();
    // The argument is the waiting slot's number, not a ship type. The slot is filled by the
    // carrier ordered above.
    if (!step("cancel slot 2", [this] { rig_.ships().DeleteCorpsShip(2); }, 1, 1)) return false;
    printQueue();
    printStock();
    std::printf("== %d s later\n", CorpsScript::kHeadLeftAfterSpeedUp + 1);
    // One second more than the scout has left, so its time has surely run out. The queue is
    // printed before the server's push to show the panel in between, with the time over but the
    // end not yet announced.
    rig_.advance(static_cast<float>(CorpsScript::kHeadLeftAfterSpeedUp) + 1.0f);
    printQueue();
    // The action makes the server speak first, so no request is expected and one reply is awaited.
    if (!step("the scout's end (pushed)",
              [this] { rig_.pushShipFinished(); }, 0,
              1)) {
      return false;
    }
    printQueue();
    // The count comes from the corps' own data, not the panel. The lookup's result is dereferenced
    // directly, so the corps must have an entry for scouts.
    std::printf("   scouts owned %d\n", (*CorpsManager::myCorp->CorpShips.find(CorpsScript::kScoutType))->Count());
    return true;
  }

  bool storeTab() {
    if (!step("the contribution store", [this] { rig_.view()->model->OptionStore(); }, 1, 1)) return false;
    printStore();
    for (int second = 1; second <= 3; ++second) {
      rig_.advance(1.0f);
      std::printf("   after %d s: countdown \"%s\"\n", second, rig_.store().CountDownTimeProperty.get().c_str());
    }
    auto cell = rig_.cell(CorpsScript::kBoughtGoodsSid);
    if (!cell) return fail("the goods' cell");
    std::printf("== open the exchange of goods %d, type %d\n", CorpsScript::kBoughtGoodsSid, CorpsScript::kExchanged);
    cell->Exchange();
    // The count is typed after Exchange() has opened the pop-up and before SureExchange(), which
    // takes no argument and so depends on what was entered.
    rig_.typeExchangeCount(std::to_string(CorpsScript::kExchanged));
    printExchange();
    if (!step("exchange", [this] { rig_.store().SureExchange(); }, 1, 1)) return false;
    printExchange();
    printStore();
    return true;
  }

  bool handOver() {
    std::printf("== the hand-over pop-up for \"%s\" with %d map mineral\n", CorpsWorkshopRoadRig::kReceiverName,
                CorpsWorkshopRoadRig::kMapMineral);
    AllocateRes_View* popUp = rig_.openHandOver();
    // The pop-up and its model are checked before the reference below is bound; the print lambda
    // and the send both work through that reference.
    if (!popUp || !popUp->model) return fail("the hand-over pop-up");
    AllocateRes_Model& m = *popUp->model;
    const auto print = [&] {
      std::printf("   to \"%s\" (%s) icon \"%s\", max \"%s\", count %d \"%s\", slider %.3f\n",
                  m.AllocateNameProperty.get().c_str(), m.tarUserId.c_str(), m.AllocateIconProperty.get().c_str(),
                  m.MineralAllocateMaxProperty.get().c_str(), m.AllocateMineralCountProperty.get(),
                  m.ShowAllocateMineralCountProperty.get().c_str(), m.MineralAllocatePercentProperty.get());
    };
    print();
    std::printf("== type %s\n", kHandOverCount);
    m.OnFinish(false, kHandOverCount);
    print();
    // One request and no reply: success here means that the request went out, not that the server
    // answered it.
    return step("send", [&] { m.SendAllocate(); }, 1, 0);
  }

  CorpsWorkshopRoadRig rig_;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: corps_tech_ships_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The corps workshop: techs and a buff, ships ordered, sped up, cancelled and finished, the\n"
    "contribution store, the map war's mineral hand-over.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"corps_tech_ships_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

// Exit codes: 0 for help or a finished road, 1 for a road that stopped, 2 when the wait argument
// gives no value.
int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "corps_tech_ships_demo");
  if (!wait) return 2;
  // Declared outside the block so that the result outlives the demo. The demo and its rig are
  // destroyed at the block's end, before the closing line is printed, which keeps that line last.
  bool done = false;
  {
    CorpsTechShipsDemo demo(*wait);
    done = demo.run();
  }
  std::printf(done ? "corps_tech_ships_demo: done\n" : "corps_tech_ships_demo: the road did not finish\n");
  return done ? 0 : 1;
}
