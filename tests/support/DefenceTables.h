#pragma once
// The turret, guard-satellite, production-buff and turret-factory rows of
// tests/data/tables, added to a table set: turrets 3001 → 3002 → 3003 (sortId 3),
// 3101 (sortId 3) and 3201 (sortId 1); guards 4001 → 4002 with effectSids
// "501,9999"; buffs 20 and 21 (type 20, 0.25 and 0.5) and 22 (type 21); factory
// levels 7201 (two idle units) and 7202 (top, three); battle effect 501.
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableXml.h"
#include "platform/sys/FileIo.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/TableRows.h"

namespace testing_support {

inline void addDefenceTables(SampleFactory& t) {
  for (const Fort& r : readFixtureRows<Fort>("sample.fort.xml")) t.fortSample.Add(std::make_shared<Fort>(r));
  for (const GuardSatellite& r : readFixtureRows<GuardSatellite>("sample.guardSatellite.xml")) {
    t.guardSatelliteSample.Add(std::make_shared<GuardSatellite>(r));
  }
  for (const Buff& r : readFixtureRows<Buff>("sample.defencebuffs.xml")) t.buffSample.Add(std::make_shared<Buff>(r));
  for (const AmmunitionBuilding& r : readFixtureRows<AmmunitionBuilding>("sample.ammunitionbuilding.xml")) {
    t.buildingSample.Add(std::make_shared<AmmunitionBuilding>(r));
  }
  auto effect = row<BattleEffect>(501);
  effect->type = 10;
  t.battleEffectSample.Add(effect);
}

}  // namespace testing_support
