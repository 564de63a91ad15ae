// The strategic map on the fake clock against the scripted war: the war state
// (5500/9 -> 4023), the entry (5500/1 -> 4001: a 10 x 10 board with own and enemy
// cells, the base, fortresses, a star gate 30 s from finished, a wormhole pair, two
// attack fleets and a foreign march), then the map opens and its window requests
// (5500/3) bring area pushes (4012: a cell changing hands, a radar, a re-timed march).
// It prints every request and reply (ids "main/sub" and reply ids, bodies in hex), the
// board as text, the fog's revealers and the countdowns; drags the camera (each
// window request with its corners), taps a cell, asks for the results (5500/10 ->
// 4024) and leaves. The same text on every run. Exits 0 when every step was answered.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "player/map/FleetMarch.h"
#include "player/map/FowManager.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/map/SlgRecords.h"
#include "platform/ui/Label.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/SelectMapUnit.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MapWarScript.h"
#include "tools/MapDemoSession.h"
#include "tools/ToolHelp.h"

namespace {

using testing_support::MapSceneRig;
using testing_support::MapWarScript;

// The map scene, the manager as the game installs it and the scripted war; requests
// are queued as sent and answered by serve().
class MapDemo {
 public:
  MapDemo() {
    rig_.map.root->SetActive(false);  // the map opens after the entry
    listener_ = &rig_.h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
    rig_.h.frames(1);
  }

  int run() {
    SlgManager& manager = *SlgManager::Find();
    std::printf("== war state and entry\n");
    manager.GetSlgState(false);
    serve();
    Slg& slg = Slg::instance();
    if (slg.WarID != MapWarScript::kWarId) return fail("the entry was not applied");
    std::printf("war %s, type %d, board %dx%d, base [%d,%d], attack fleets %zu\n", slg.WarID.c_str(),
                static_cast<int>(slg.CurSlgType), slg.MaxX() + 1, slg.MaxY + 1, slg.basePosition.m_x,
                slg.basePosition.m_y, slg.slgAtkMarth.size());
    for (const auto& [uid, march] : slg.slgAtkMarth) {
      if (march) std::printf("fleet %d at [%d,%d]\n", uid, march->starX, march->starY);
    }

    std::printf("== the map opens\n");
    rig_.map.root->SetActive(true);
    rig_.grid().RefreshMap(true);
    listener_->StartSlgRemainTimerCount();  // the status bar's war clock, as the map's panel starts it
    rig_.h.frames(1);
    serve();
    printBoard();
    // The cell views pair the wormholes as they show them.
    for (const auto& [from, to] : slg.Wormhole) std::printf("wormhole cell %d -> cell %d\n", from, to);

    std::printf("== window requests and area pushes\n");
    for (int n = 0; n < 2; ++n) {
      manager.UpdateCamPos();
      manager.SendRefreshMap();
      serve();
      printBoard();
    }
    rig_.h.advance(5.0f);
    std::printf("-- 5 s later\n");
    printCountdowns();

    std::printf("== camera drags\n");
    for (const auto& [from, to] : {std::pair{plat::Vector2{480.0f, 320.0f}, plat::Vector2{300.0f, 320.0f}},
                                   std::pair{plat::Vector2{480.0f, 320.0f}, plat::Vector2{480.0f, 500.0f}}}) {
      std::printf("drag (%.0f,%.0f) -> (%.0f,%.0f)\n", from.x, from.y, to.x, to.y);
      rig_.fingers.drag(from, to, 5);
      rig_.h.advance(1.0f);
      serve();
    }
    printBoard();

    std::printf("== tap\n");
    rig_.fingers.tap(rig_.screenPointOf(rig_.grid().GetCellCenter(4, 3)));
    rig_.h.frames(1);
    const SelectMapUnit* marker = rig_.grid().tar.get();
    if (!marker || !marker->position) return fail("the tap selected no cell");
    std::printf("selected %s\n", marker->position->text.c_str());

    std::printf("== results\n");
    manager.GetSlgEndInfo(false);
    serve();
    if (const auto* mine = slg.GetMyEndInfo()) {
      for (const auto& item : mine->props()) std::printf("award %s x%s\n", item.name().c_str(), item.counttip().c_str());
    }

    std::printf("== leave\n");
    manager.ExitSLG();
    serve();
    std::printf("in war: %s\n", slg.InSlg() ? "yes" : "no");
    return unanswered_ == 0 ? 0 : fail("a request was not answered");
  }

 private:
  int fail(const char* why) {
    std::printf("FAILED: %s\n", why);
    return 1;
  }

  // Answers every queued request in order, replies included, until none is left.
  void serve() {
    while (const auto next = session_.next()) {
      const testing_support::ServerRequest& asked = *next;
      if (asked.mainId == 5500 && asked.subId == 3) {
        const SlgManager& manager = *SlgManager::Find();
        std::printf("   corners [%d,%d] [%d,%d]\n", manager.m_minGrid.m_x, manager.m_minGrid.m_y, manager.m_maxGrid.m_x,
                    manager.m_maxGrid.m_y);
      }
      const auto frames = script_.answer(asked);
      if (frames.empty() && !(asked.mainId == 5500 && (asked.subId == 2 || asked.subId == 12))) ++unanswered_;
      map_demo::MapDemoSession::deliverFrames(frames);
    }
  }

  // Where a foreign march is now, rounded to its cell.
  static bool marchIsAt(const FleetMarch& march, std::int32_t x, std::int32_t y) {
    const float part = march.totalTime() > 0 ? std::min(1.0f, march.pastTime() / static_cast<float>(march.totalTime())) : 1.0f;
    const auto at = [part](std::int32_t from, std::int32_t to) {
      return static_cast<std::int32_t>(std::lround(static_cast<float>(from) + part * static_cast<float>(to - from)));
    };
    return at(march.starX, march.endX) == x && at(march.starY, march.endY) == y;
  }

  static char cellChar(const Slg& slg, std::int32_t x, std::int32_t y) {
    if (!slg.GridCanSee(x, y)) return '~';
    for (const auto& march : slg.OtherFleets) {
      if (march && marchIsAt(*march, x, y)) return 'm';
    }
    const auto cell = slg.GetGridData(x, y);
    if (!cell) return '.';
    switch (cell->type()) {
      case 1: return 'B';
      case 2:
      case 10: return 'F';
      case 4: return 'G';
      case 9: return 'W';
      default: break;
    }
    if (slg.GridIsSelf(*cell)) return '#';
    return cell->corps_id() == slg.enemyCorpsID ? 'x' : '.';
  }

  void printBoard() {
    const Slg& slg = Slg::instance();
    std::printf("board (# own, x enemy, . neutral, B base, F fortress, G gate, W wormhole, ~ fog, m march)\n");
    for (std::int32_t y = slg.MaxY; y >= 0; --y) {
      std::string row;
      for (std::int32_t x = 0; x <= slg.MaxX(); ++x) row.push_back(cellChar(slg, x, y));
      std::printf("  %d %s\n", y, row.c_str());
    }
    for (const auto& march : slg.OtherFleets) {
      if (!march) continue;
      std::printf("march %s [%d,%d] -> [%d,%d] %.1f of %d s\n", march->rolename.c_str(), march->starX, march->starY,
                  march->endX, march->endY, march->pastTime(), march->totalTime());
    }
    printRevealers();
    printCountdowns();
  }

  void printRevealers() {
    const Slg& slg = Slg::instance();
    const FowManager& fow = FowManager::Instance();
    std::printf("revealers %zu:", fow.revealerCount());
    for (std::int32_t y = 0; y <= slg.MaxY; ++y) {
      for (std::int32_t x = 0; x <= slg.MaxX(); ++x) {
        if (const auto revealer = fow.RevealerAt(rig_.grid().GetCellCenter(x, y))) {
          std::printf(" [%d,%d]r%.0f", x, y, revealer->innerRadius);
        }
      }
    }
    std::printf("\n");
  }

  static void printCountdowns() {
    const Slg& slg = Slg::instance();
    std::printf("left %d s, radar cd %d, teleport cd %d, change cd %d\n", slg.LeftTime(), slg.UseRadarCD(),
                slg.SpaceTpCD(), slg.ChangeGridCD());
    for (const auto& [key, gate] : slg.slgStargate) {
      if (gate) std::printf("gate [%d,%d] %.1f s\n", gate->x, gate->y, gate->remainTime());
    }
    for (const auto& [key, radar] : slg.SlgRadar) {
      if (radar) std::printf("radar [%d,%d] %.1f s\n", radar->x, radar->y, radar->remainTime);
    }
  }

  MapSceneRig rig_;
  map_demo::MapDemoSession session_{rig_.h};
  MapWarScript script_;
  Corvane::Net::NetEventListner* listener_ = nullptr;
  int unanswered_ = 0;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: map_demo\n"
    "The strategic map on the fake clock against the scripted war: the state, the entry, the\n"
    "map's window requests and area pushes, a drag, a tap, the results; every request and reply\n"
    "with its body in hex, the board as text, the fog and the countdowns; the same on every run.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  MapDemo demo;
  return demo.run();
}
