#pragma once
// The corps boss raid against the stand-in game server over a loopback socket: the
// battle screens' rig (the hub as the game installs it, the boss raid's screens among
// it, one scripted battle) with the fresh raid scripted beside it, the attack 3006/42
// answered by the battle's ready reply, the boss raid's rows and templates from its
// fixture package (the boss map's object made as the universe scene makes it), the
// battle-mode hub from the test package, and the player in corps "Vanguard". A panel
// whose screen has not landed yet is a probe.
#include <memory>
#include <string>

#include "core/tables/SampleFactory.h"
#include "platform/core/GameObject.h"
#include "tests/hub/BattleScreensWireRig.h"
#include "tests/support/BossRaidScript.h"

namespace hub_testing {

class BossRaidWireRig : public BattleScreensWireRig {
 public:
  static constexpr const char* kCorpsName = "Vanguard";
  static constexpr const char* kBossMapStage = "SceneObj/BossMapBehaviour";

  BossRaidWireRig();
  ~BossRaidWireRig();

  // The panel's object path under the panel manager.
  static std::string panelPath(const std::string& panel, const std::string& child = {});
  // The object's path from its root, for a click on a pop-up made beside the panels.
  static std::string pathOf(const plat::GameObject& object);

  testing_support::BossRaidScript raid{testing_support::BossRaidScript::Raid::Fresh};

 private:
  // The raid's templates in front of the battle screens' before the panels are made.
  static void addRaidTemplates(BattleScreensWireRig& rig);
  // The boss map's object from its stage template.
  void makeBossMap();

  std::shared_ptr<SampleFactory> tables_;
};

}  // namespace hub_testing
