#pragma once
// The colonize screens scripted for a stand-in game server, over the colonize
// universe (ColonizeUniverseIds.h), with short timers: an upgrade 3012/8 by
// 1075 (a 3 s timer), its end 3009/21 by 1077 (the next level), finishing it
// 3009/20 by 1076 and cancelling it 3009/22 by 1078; the hulks 3012/13 by 1111;
// a production 3012/16 by 1137 (a 2 s timer) and its end 3009/31 by 1138 and
// the new station 1142; the defender's change 3012/17 by 1158 (the editor's by
// 1544); a destroy 3012/19 by 1141; a rename 3012/25 by 1366 (an empty name
// refused); a refinery's collect 3010/12 by 1101; the skins 4010/1-5 by
// 3101-3105; a drill 3006/18 by a refused 1148. The arena's 3043/1 and 3043/8
// go unanswered, as the server does. A request naming a station the universe
// lacks, or one cut short, goes unanswered. The same bytes on every run.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "tests/support/ColonizeUniverseIds.h"
#include "tests/support/FakeGameServer.h"

namespace testing_support {

class ColonizeScript : public ColonizeUniverseIds {
 public:
  static constexpr std::int32_t kUpgradeSeconds = 3, kProduceSeconds = 2;
  static constexpr std::int32_t kFinishCoin = 10, kProduceCrystal = 100, kRefund = 50;
  static constexpr std::int32_t kHulkMetal = 30, kHulkCoin = 5;
  static constexpr std::int32_t kSkinCoin = 200;
  static constexpr std::int32_t kFirstProduced = 13;
  static constexpr const char* kDrillRefused = "drill_closed";
  static constexpr const char* kEmptyName = "name_empty";

  ColonizeScript();

  // The frames that answer one request; none for a request the script leaves alone.
  std::vector<Frame> answer(const ServerRequest& request);
  // Scripts every request above on the server.
  void install(ScriptedServer& server);
  // Scripts the skins alone (4010/1-5) for a player of other stations than the universe's:
  // the stations that wear them, the coin the player holds and a coin skin's price.
  void installSkins(ScriptedServer& server, const std::vector<std::int32_t>& stations, std::int32_t coin,
                    std::int32_t price);

  std::int32_t defender() const { return defender_; }

 private:
  struct Owned {
    std::int32_t max = 0, left = 0;
  };

  std::vector<Frame> upgrade(std::int32_t uid);
  std::vector<Frame> upgraded(std::int32_t uid, bool finishedNow);
  std::vector<Frame> produced();
  std::vector<Frame> skins(const ServerRequest& request);
  bool wearsSkins(std::int32_t uid) const { return levels_.contains(uid) || wearers_.contains(uid); }
  // The station's record after its row id, with the defender's refineries.
  std::vector<std::uint8_t> station(std::int32_t uid) const;

  std::map<std::int32_t, std::int16_t> levels_;  // station uid -> row id
  std::map<std::int32_t, std::int16_t> worn_;    // station uid -> skin
  std::map<std::int16_t, Owned> owned_;          // skin -> counts
  std::set<std::int32_t> wearers_;               // stations beyond the universe's
  std::int32_t skinCoin_ = kSkinCoin;
  std::int32_t defender_ = kDefender;
  std::int32_t metal_ = kMetal, crystal_ = kCrystal, coin_ = kCoin;
  std::int32_t nextUid_ = kFirstProduced;
  std::int16_t producing_ = 0;
};

}  // namespace testing_support
