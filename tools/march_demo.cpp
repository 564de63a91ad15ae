// Marches on the strategic map, on the fake clock against the scripted war: the entry
// (5500/9 -> 4023, 5500/1 -> 4001 with two attack fleets), the attack count
// (5501/19 -> 4520), a fleet and a colonize ship put on the map (5501/7 -> 4002,
// 5501/4 -> 4008); a fleet sent (its model comes down, 5501/8 -> 4009, then its line
// and model every 25 steps, one 5501/9 -> 4009 at the leg's end, the arrival and the
// model's rise); a second march recalled (5501/12 -> 4025); a gate jump (the transfer
// effect, the camera); a mark, a radar, a fortress and a skill (5502/3 -> 4018,
// 5502/4 -> 4020, 5502/5 -> 4013 in the drill war, 5504/2 -> 4518); a foreign march with its arrow and
// company line (5500/3 -> 4012); a fleet withdrawn (5501/6 -> 4005); leaving. Every
// request and reply is printed (ids "main/sub" and reply ids, bodies in hex). The same
// text on every run. Exits 0 when every step was answered.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Renderer.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/FleetMarch.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/DrawLine.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgArrows.h"
#include "tests/support/MapWarScript.h"
#include "tests/support/MapWire.h"
#include "tests/support/MarchLegReply.h"
#include "tests/support/MarchRig.h"
#include "tools/MapDemoSession.h"
#include "tools/ToolHelp.h"

namespace {

using testing_support::mapReply;
using testing_support::MapTail;
using testing_support::MapWarScript;
using testing_support::MarchRig;

constexpr std::int16_t kFleetMain = 5501;
constexpr std::int16_t kMarkMain = 5502;
constexpr std::int16_t kSkillMain = 5504;
constexpr std::int32_t kSent = 11;      // the fleet sent on a march
constexpr std::int32_t kRecalled = 12;  // the fleet called back
constexpr std::int32_t kAdded = 13;     // the fleet 4002 puts on the map
constexpr std::int32_t kStation = 601;  // the colonize ship's station
constexpr int kPrintEvery = 25;

template <class M>
M succeeded() {
  M m;
  m.mutable_result_info()->set_is_success(true);
  return m;
}

// A 4009 of an attack fleet's leg from one cell to another.
std::vector<std::uint8_t> marchReply(std::int32_t uid, GridPostion from, GridPostion to, std::int32_t moveTime,
                                     std::int32_t needTime, bool starMoving = false) {
  return mapReply(4009, testing_support::marchLeg(uid, from, to, moveTime, needTime, starMoving));
}

// The map scene with the march display and its templates, the manager as the game
// installs it and the scripted war. Requests are queued as sent and answered by
// serve(): the war's own by MapWarScript, the march steps by the replies the demo
// scripts before it asks.
class MarchDemo {
 public:
  MarchDemo() {
    auto station = std::make_shared<ColonizeStation>();
    station->uid = kStation;
    Player::player->addColonizeStation(station);
  }

  int run() {
    SlgManager& manager = *SlgManager::Find();
    Slg& slg = Slg::instance();
    std::printf("== war state and entry\n");
    manager.GetSlgState(false);
    serve();
    if (slg.WarID != MapWarScript::kWarId) return fail("the entry was not applied");

    std::printf("== attack count, a fleet and a colonize ship\n");
    Proto::LOGIC_CLIENT_GET_FORMATION_COUNT_STATE count = succeeded<Proto::LOGIC_CLIENT_GET_FORMATION_COUNT_STATE>();
    count.set_count(4);
    script(kFleetMain, 19, mapReply(4520, count));
    manager.GETATKCOUNT();
    serve();
    auto added = succeeded<Proto::LOGIC_CLIENT_PLAYER_ADD_FORMATION>();
    added.set_uid(kAdded);
    added.set_show_id(3);
    script(kFleetMain, 7, mapReply(4002, added, MapTail().fleet(kAdded).bytes()));
    manager.AddATK();
    serve();
    auto colonize = succeeded<Proto::LOGIC_CLIENT_ADD_COLONIZESTATION>();
    colonize.set_uid(kStation);
    colonize.mutable_colonize_station()->set_show_id(1);
    script(kFleetMain, 4, mapReply(4008, colonize));
    manager.AddColon(kStation);
    serve();
    printFleets();

    std::printf("== the map opens\n");
    rig_.map.root->SetActive(true);
    rig_.grid().RefreshMap(true);
    rig_.h.frames(1);
    serve();
    display().ShowFleetModel();
    printModels();

    std::printf("== fleet %d sent to [4,1]\n", kSent);
    script(kFleetMain, 8, marchReply(kSent, {2, 1}, {4, 1}, 0, 2));
    script(kFleetMain, 9, marchReply(kSent, {2, 1}, {4, 1}, -2, 2));
    if (!sendFleet(kSent, 401)) return fail("no march went out");
    if (!watch(kSent, 300)) return fail("the march did not arrive");

    std::printf("== fleet %d sent to [6,1] and recalled\n", kRecalled);
    script(kFleetMain, 8, marchReply(kRecalled, {2, 1}, {6, 1}, 0, 10));
    if (!sendFleet(kRecalled, 601)) return fail("no march went out");
    steps(100);
    Proto::LOGIC_CLIENT_MARCH_BACK back = succeeded<Proto::LOGIC_CLIENT_MARCH_BACK>();
    back.set_uid(kRecalled);
    back.set_formation_type(FleetMarch::kAttack);
    back.set_start_x(3);
    back.set_start_y(1);
    back.set_target_x(2);
    back.set_target_y(1);
    back.set_total_time(1);
    script(kFleetMain, 12, mapReply(4025, back));
    script(kFleetMain, 9, marchReply(kRecalled, {3, 1}, {2, 1}, -1, 1));
    manager.SendMarchBackReq(FleetMarch::kAttack, kRecalled);
    serve();
    if (!watch(kRecalled, 300)) return fail("the recalled march did not come back");

    std::printf("== fleet %d jumps through the gate to [6,6]\n", kSent);
    script(kFleetMain, 8, marchReply(kSent, {1, 2}, {6, 6}, 0, 0, true));
    if (!sendFleet(kSent, 606)) return fail("no jump went out");
    printEffect();
    std::printf("camera at %s\n", vec(rig_.map.camera->transform().position()).c_str());
    rig_.h.advance(4.6f);
    serve();
    printEffect();
    printModels();

    std::printf("== mark, radar, fortress, skill\n");
    auto mark = succeeded<Proto::LOGIC_CLIENT_MARK>();
    mark.set_x(7);
    mark.set_y(8);
    mark.set_is_add(true);
    script(kMarkMain, 3, mapReply(4018, mark));
    manager.MarkUnit(7, 8, true, 0);
    serve();
    std::printf("marks %zu\n", slg.slgMark.size());
    auto radar = succeeded<Proto::LOGIC_CLIENT_SLG_USE_RADAR>();
    radar.set_x(7);
    radar.set_y(7);
    script(kMarkMain, 4, mapReply(4020, radar));
    manager.UseRader(7, 7);
    serve();
    auto fortress = succeeded<Proto::LOGIC_CLIENT_CREATE_CORPS_FORTRESS>();
    fortress.set_x(2);
    fortress.set_y(1);
    // The scripted war is a drill war: the fortress goes out on its sub id 5.
    script(kMarkMain, slg.InDrillWar() ? 5 : 1, mapReply(4013, fortress));
    manager.CreatFortress(2, 1);
    serve();
    printCell(2, 1);
    auto skill = succeeded<Proto::LOGIC_CLIENT_SOLO_USE_ARMS>();
    skill.set_energy(5);
    skill.set_x(3);
    skill.set_y(2);
    skill.set_arms_type(2);
    script(kSkillMain, 2, mapReply(4518, skill));
    manager.SoloUseSkill(2, 3, 2, 0);
    serve();
    printCell(3, 2);
    std::printf("energy %d\n", slg.EnergyCount());

    std::printf("== a foreign march\n");
    manager.UpdateCamPos();
    manager.SendRefreshMap();
    serve();
    rig_.h.frames(1);
    printForeign();

    std::printf("== fleet %d withdrawn\n", kAdded);
    auto removal = succeeded<Proto::LOGIC_CLIENT_REMOVE_FORMATION>();
    removal.set_uid(kAdded);
    removal.set_formation_type(FleetMarch::kAttack);
    script(kFleetMain, 6, mapReply(4005, removal, MapTail().flag(false).bytes()));
    manager.RemoveFleet(kAdded, FleetMarch::kAttack);
    serve();
    printFleets();

    std::printf("== leave\n");
    manager.ExitSLG();
    serve();
    std::printf("in war: %s\n", slg.InSlg() ? "yes" : "no");
    if (!scripted_.empty()) return fail("a scripted reply was not asked for");
    return unanswered_ == 0 ? 0 : fail("a request was not answered");
  }

 private:
  struct Scripted {
    std::int16_t main;
    std::uint8_t sub;
    std::vector<std::uint8_t> reply;
  };

  int fail(const char* why) {
    std::printf("FAILED: %s\n", why);
    return 1;
  }

  SlgArmyMarch& display() { return rig_.display(); }

  void script(std::int16_t main, std::uint8_t sub, std::vector<std::uint8_t> reply) {
    scripted_.push_back({main, sub, std::move(reply)});
  }

  // Answers every queued request in order, replies included, until none is left: the
  // war's own from the war script, the others by the first scripted reply for them.
  void serve() {
    while (const auto next = session_.next()) {
      const testing_support::ServerRequest& asked = *next;
      if (asked.mainId == 5500) {
        const auto frames = war_.answer(asked);
        if (frames.empty() && asked.subId != 2 && asked.subId != 12) ++unanswered_;
        map_demo::MapDemoSession::deliverFrames(frames);
        continue;
      }
      auto found = scripted_.begin();
      while (found != scripted_.end() && (found->main != asked.mainId || found->sub != asked.subId)) ++found;
      if (found == scripted_.end()) {
        ++unanswered_;
        continue;
      }
      std::vector<std::uint8_t> reply = std::move(found->reply);
      scripted_.erase(found);
      map_demo::deliver(std::move(reply));
    }
  }

  void steps(int count) {
    for (int n = 0; n < count; ++n) {
      rig_.h.fixedSteps(1);
      serve();
    }
  }

  bool awaits(std::int16_t main, std::uint8_t sub) const {
    for (const Scripted& reply : scripted_) {
      if (reply.main == main && reply.sub == sub) return true;
    }
    return false;
  }

  // The fleet's model comes down (its height every 25 steps) and its march goes out
  // towards the cell key; false when no march went out within 200 steps.
  bool sendFleet(std::int32_t uid, std::int32_t key) {
    const std::shared_ptr<FleetMarch> march = Slg::instance().GetAtkFleetMarch(uid);
    if (!march) return false;
    display().SetTarpos(key);
    display().DrwaLineFoward(march);
    serve();
    for (int step = 1; awaits(kFleetMain, 8); ++step) {
      if (step > 200) return false;
      steps(1);
      const plat::GameObject* model = modelOf(uid);
      if (model && (step % kPrintEvery == 0 || !awaits(kFleetMain, 8))) {
        std::printf("step %d: model %s%s\n", step, vec(model->transform().position()).c_str(),
                    awaits(kFleetMain, 8) ? "" : ", march sent");
      }
    }
    return true;
  }

  // Steps until the fleet's leg has ended and its line is gone, printing the march
  // every 25 steps; false when that takes more than the given steps.
  bool watch(std::int32_t uid, int most) {
    const std::shared_ptr<FleetMarch> march = Slg::instance().GetAtkFleetMarch(uid);
    if (!march) return false;
    bool started = false;
    for (int step = 1; step <= most; ++step) {
      steps(1);
      started = started || march->state == 1;
      const bool ended = started && march->state != 1 && !display().marchATKLines.contains(uid);
      if (step % kPrintEvery == 0 || ended) printMarch(step, *march);
      if (ended) {
        steps(kPrintEvery * 3);
        std::printf("after the rise:\n");
        printMarch(step + kPrintEvery * 3, *march);
        return true;
      }
    }
    return false;
  }

  static std::string vec(const plat::Vector3& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f,%.2f,%.2f)", v.x, v.y, v.z);
    return text;
  }

  plat::GameObject* modelOf(std::int32_t uid) {
    return display().fleetATKModel.contains(uid) ? display().fleetATKModel[uid].get() : nullptr;
  }

  void printMarch(int step, const FleetMarch& march) {
    std::printf("step %d: fleet %d state %d [%d,%d] -> [%d,%d] %.2f of %d s", step, march.uid(), march.state,
                march.starX, march.starY, march.endX, march.endY, march.pastTime(), march.totalTime());
    if (plat::GameObject* model = modelOf(march.uid())) {
      std::printf(", model %s%s", vec(model->transform().position()).c_str(), model->activeSelf() ? "" : " hidden");
    }
    const std::int32_t uid = march.uid();
    if (display().marchATKLines.contains(uid)) {
      if (plat::GameObject* line = display().marchATKLines[uid].get()) {
        const ::DrawLine* drawn = line->GetComponentIfAny<::DrawLine>();
        if (drawn && drawn->lineRender) {
          std::printf(", line %d vertices", drawn->lineRender->positionCount());
          if (plat::GameObject* shown = drawn->curModel.get()) {
            std::printf(", line model %s", vec(shown->transform().position()).c_str());
          }
        }
      }
    }
    std::printf("\n");
  }

  void printFleets() {
    const Slg& slg = Slg::instance();
    std::printf("attack fleets %zu, can add %d, colonize ships %zu\n", slg.slgAtkMarth.size(), slg.CanUseCount,
                slg.slgColonMarth.size());
    for (const auto& [uid, march] : slg.slgAtkMarth) {
      if (march) std::printf("fleet %d show %s at [%d,%d]\n", uid, march->fname.c_str(), march->starX, march->starY);
    }
    for (const auto& [uid, march] : slg.slgColonMarth) {
      if (march) std::printf("colonize ship %d show %s at [%d,%d]\n", uid, march->fname.c_str(), march->starX, march->starY);
    }
  }

  void printModels() {
    for (const auto& [uid, model] : display().fleetATKModel) {
      if (const plat::GameObject* shown = model.get()) {
        std::printf("model %d %s%s\n", uid, vec(shown->transform().position()).c_str(), shown->activeSelf() ? "" : " hidden");
      }
    }
    for (const auto& [uid, model] : display().fleetCOLONModel) {
      if (const plat::GameObject* shown = model.get()) {
        std::printf("colonize model %d %s%s\n", uid, shown->name().c_str(), shown->activeSelf() ? "" : " hidden");
      }
    }
  }

  void printEffect() {
    const plat::GameObject* effect = display().transEffect.get();
    std::printf("transfer effect: %s\n", effect ? effect->name().c_str() : "none");
  }

  static void printCell(std::int32_t x, std::int32_t y) {
    const Slg& slg = Slg::instance();
    if (const auto cell = slg.GetGridData(x, y)) {
      std::printf("cell [%d,%d] type %d corps %s\n", x, y, cell->type(), cell->corps_id().c_str());
    }
  }

  void printForeign() {
    for (const auto& [id, arrow] : display().otherFleet) {
      const plat::GameObject* shown = arrow.get();
      const SlgArrows* label = shown ? shown->GetComponentIfAny<SlgArrows>() : nullptr;
      std::printf("arrow %s%s%s\n", id.c_str(), label ? " of " : "", label ? label->key.c_str() : "");
    }
    for (const auto& [id, line] : display().othermarchLines) {
      const plat::GameObject* shown = line.get();
      const ::DrawLine* drawn = shown ? shown->GetComponentIfAny<::DrawLine>() : nullptr;
      std::printf("company line %s%s\n", id.c_str(), drawn && drawn->ifCompany ? " (company)" : "");
    }
  }

  MarchRig rig_;
  map_demo::MapDemoSession session_{rig_.h};
  MapWarScript war_;
  std::deque<Scripted> scripted_;
  int unanswered_ = 0;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: march_demo\n"
    "Marches on the map against the scripted war: fleets put on the map, sent, recalled and\n"
    "jumped, a mark, a radar, a fortress, a skill, a foreign march, a withdrawal; every request\n"
    "and reply with its body in hex; the same on every run.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  MarchDemo demo;
  return demo.run();
}
