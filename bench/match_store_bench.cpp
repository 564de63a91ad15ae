// The match store's held "Add" and the solo history, each beside a plain baseline
// in the same run:
// - 1,000 frames of the store pop-up (the package's template, cells listed until it
//   holds about 300 objects) with the exchange page open and "Add" held, the stepping
//   routine casting one UI ray a frame, against the same 1,000 frames held with the
//   routine stopped; aim: at most 1.3x.
// - a solo standing reply 1322 with 1,000 past wars read and shown on the open
//   history screen (rows refreshed in place), against parsing the message alone;
//   aim: at most 2x.
// Recorded in bench/README.md.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "commerce/store/InstallMatchStore.h"
#include "commerce/store/POP_MatchStore_View.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/match3v3/SoloManager.h"
#include "proto/corpsStore.pb.h"
#include "proto/refreshPlayerAttributes.pb.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/SoloHistory_View.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/social/corps/CorpsStoreRig.h"
#include "tests/social/matching/SoloScreensRig.h"
#include "tests/support/MatchWire.h"
#include "tests/support/SoloWire.h"
#include "tests/support/UiRig.h"

namespace {

constexpr int kFrames = 1000;
constexpr std::size_t kStoreObjects = 300;
constexpr int kWars = 1000;

std::size_t objectsUnder(const plat::GameObject& object) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < object.childCount(); ++i) n += objectsUnder(*object.GetChild(i));
  return n;
}

// The store pop-up from the package, cells added until it holds kStoreObjects, the
// exchange page of the first open and "Add" pressed.
class HeldAddStore : public testing_support::UiRig {
 public:
  HeldAddStore() : UiRig(&HeldAddStore::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->MatchCrystal(1000000);
    InstallMatchStore();
    requests.install();
    start();
    startManager();
    MatchingManager::CreateMatchStoreView({});
    frame();
    root = h.engine().Find("UIRoot/POP_MatchStore_View(Clone)");
    view = root->GetComponent<POP_MatchStore_View>();
    std::vector<Proto::CorpsStoreGoods> goods;
    while (objectsUnder(*root) < kStoreObjects) {
      goods.push_back(corps_screen_tests::storeGoods(static_cast<std::int32_t>(goods.size() + 1), true, 1, 1000000));
      Messenger::Broadcast(EGameEvent::E_REFRESH_MATCH_STORE, std::int32_t{600}, goods, std::string("IC_gift"),
                           std::string("Match"));
      frame();
    }
    objects = objectsUnder(*root);
    view->m_model->StoreItemList.at(0)->Exchange();
    frame();
    ui.runtime().touches().Press(1, ui.screenPointOf(*h.engine().Find("UIRoot/POP_MatchStore_View(Clone)/ExchangePanel/Add")));
  }
  ~HeldAddStore() {
    ui.runtime().touches().Release(1);
    stop();
  }
  static void resetOwn() {
    Player::player.reset();
    MatchingManager::ResetForTests();
    GalaxyBattleManager::storeIconPath.clear();
  }

  testing_support::RequestRecorder requests;
  plat::GameObject* root = nullptr;
  POP_MatchStore_View* view = nullptr;
  std::size_t objects = 0;
};

void runHeldFrames(benchmark::State& state, bool routine) {
  HeldAddStore store;
  if (!routine) store.view->StopReceive();
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) store.frame();
  }
  state.counters["objects"] = static_cast<double>(store.objects);
  state.counters["count"] = static_cast<double>(store.view->m_model->ExchangeCountProperty.get());
}

void BM_StoreFramesAddHeld(benchmark::State& state) { runHeldFrames(state, true); }
BENCHMARK(BM_StoreFramesAddHeld)->Unit(benchmark::kMillisecond);

void BM_StoreFramesWithoutRoutine(benchmark::State& state) { runHeldFrames(state, false); }
BENCHMARK(BM_StoreFramesWithoutRoutine)->Unit(benchmark::kMillisecond);

// The standing reply with kWars past wars; `round` varies the names and scores so
// that every row changes between two rounds.
testing_support::Bytes standingReply(int round) {
  Proto::LOGIC_CLIENT_REFRESH_PROPERTIES m;
  m.set_solo_segment_sid(2);
  m.set_solo_score(320);
  m.set_solo_rank(5);
  m.set_solo_join_count(kWars);
  m.set_win_count(kWars / 2);
  for (int i = 0; i < kWars; ++i) {
    m.add_client_solo_info()->CopyFrom(testing_support::soloWar("p" + std::to_string(round) + "-" + std::to_string(i),
                                                                (i % 40 - 20) * (round + 1), 1 + (i + round) % 2,
                                                                i % 3 ? "" : "Nova"));
  }
  return testing_support::matchReply(1322, m);
}

void BM_SoloHistoryShownInPlace(benchmark::State& state) {
  solo_testing::SoloScreensRig rig;
  const testing_support::Bytes replies[2] = {standingReply(0), standingReply(1)};
  rig.deliver(replies[0]);
  rig.manager->Enter(solo_testing::UiTag::SoloHistory);
  rig.frame();
  SoloHistory_Model& model = *rig.view<SoloHistory_View>(solo_testing::UiTag::SoloHistory)->model;
  int round = 0;
  for (auto _ : state) {
    round ^= 1;
    Corvane::Net::ByteBuffer reply{std::vector<std::uint8_t>(replies[round].data())};
    SoloManager::PLAYER_SOLO_INFO(reply);
    model.RefreshList();
    state.PauseTiming();
    rig.frame();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(model.SoloList.size());
}
BENCHMARK(BM_SoloHistoryShownInPlace)->Unit(benchmark::kMicrosecond);

void BM_SoloHistoryParseAlone(benchmark::State& state) {
  const testing_support::Bytes replies[2] = {standingReply(0), standingReply(1)};
  int round = 0;
  for (auto _ : state) {
    round ^= 1;
    Corvane::Net::ByteBuffer reply{std::vector<std::uint8_t>(replies[round].data())};
    const auto m = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_REFRESH_PROPERTIES>(reply);
    benchmark::DoNotOptimize(m.client_solo_info_size());
  }
}
BENCHMARK(BM_SoloHistoryParseAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
