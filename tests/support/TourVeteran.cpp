/*
 * Rewrites a filled login snapshot into an advanced player's and supplies the frame that follows
 * it. The rewrite removes and raises what is already there, so it has to run after the other steps
 * that fill the snapshot.
 */
#include "tests/support/TourVeteran.h"

#include <algorithm>

#include "tests/support/MissionScript.h"
#include "tests/support/RoleScript.h"

namespace testing_support {

void TourVeteran::make(SnapshotValues& s) {
  s.levelSid = kLevelSid;
  std::erase_if(s.missions, [](std::int16_t sid) {
    return sid == MissionScript::kGuideMission || sid == RoleScript::kOpeningMission;
  });
  s.missionValues.erase(MissionScript::kGuideMission);
  s.missionValues.erase(RoleScript::kOpeningMission);
  s.colonizeUpgrades.clear();
  s.colonizeProduce = false;
  s.newReports = kNewReports;
  // max only raises: 50 coin becomes 200, while 500 stays 500.
  s.coin = std::max(s.coin, kCoin);
  s.metal = std::max(s.metal, kMetal);
  s.crystal = std::max(s.crystal, kCrystal);
}

std::vector<Frame> TourVeteran::afterLogin() {
  return {FakeGameServer::reply(kZoneInfoRsp, Bytes().i32(kZone).b(false).data())};
}

}  // namespace testing_support
