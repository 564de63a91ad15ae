#pragma once
// The corps boss raid scripted for a stand-in game server: the boss list 3063/1
// answered by 7072 (boss 1 not engaged, boss 2 under attack, 60 s left, 2 of 5 challenges
// left), the choice 3063/8 by 7076, the map 3063/4 by 7073 (10 by 6: the base at
// (0, 0), a member's ship at (1, 0), a destroyed fortress at (5, 3) and the boss at
// (9, 5)), the start of the fight 3006/43 by 7077 (the boss destroyed) and the end
// page 7080 (won, two awards), the contribution ranking 3063/3 by 7075. The attack
// 3006/42 is the battle's, answered by another script. The same bytes on every run.
//
// A fresh raid plays over the rows of the boss raid's fixture package: the list has no
// boss engaged and the corps at level 5 (bosses 1 and 2 open, 3 locked), the choice's
// 7076 is followed by the push 7079 that engages boss 2, and the boss cell names the
// fixture's boss monster 104.
//
// The tour's raid plays over the shipped package's rows, whose ids the fixture package
// does not use: the list holds only boss 4, engaged, and its map also a standing fortress
// at (7, 4); the member's ship is the package's home station 1111 and the boss is the
// package's boss monster 106. The boss info 3063/9 is answered by 7078 with the map's enemy
// cells and the boss in every raid.
#include <cstdint>
#include <vector>

#include "proto/Object.pb.h"
#include "tests/support/FakeGameServer.h"

namespace testing_support {

class BossRaidScript {
 public:
  static constexpr std::int32_t kBoss = 2, kBossX = 9, kBossY = 5, kEndTime = 60;
  static constexpr std::int32_t kFreshMaxLevel = 5, kFreshBossMonster = 104;
  static constexpr std::int32_t kTourBoss = 4, kTourBossMonster = 106, kTourFortX = 7, kTourFortY = 4;
  static constexpr std::int32_t kTourMemberStation = 1111;

  enum class Raid { Engaged, Fresh, Tour };

  explicit BossRaidScript(Raid raid = Raid::Engaged) : raid_(raid) {}

  // Replies as payloads (reply id first), without the frame's length.
  std::vector<std::uint8_t> bossList() const;
  static std::vector<std::uint8_t> chosen();
  // The fresh raid's push after the choice: boss 2 engaged.
  static std::vector<std::uint8_t> bossEngaged();
  std::vector<std::uint8_t> bossMap() const;
  std::vector<std::uint8_t> bossDestroyed() const;
  std::vector<std::uint8_t> bossInfo() const;
  static std::vector<std::uint8_t> endPage();
  static std::vector<std::uint8_t> contributionRank();

  // The frames that answer one request; none for a request the raid does not script.
  std::vector<Frame> answer(const ServerRequest& request) const;
  // Scripts every request above on the server.
  void install(ScriptedServer& server) const;

 private:
  std::int32_t bossMonster() const {
    return raid_ == Raid::Tour ? kTourBossMonster : raid_ == Raid::Fresh ? kFreshBossMonster : 4;
  }
  // The map's cells, as the map reply lists them.
  void addCells(google::protobuf::RepeatedPtrField<Proto::CorpsBossGrid>& cells) const;

  Raid raid_;
};

}  // namespace testing_support
