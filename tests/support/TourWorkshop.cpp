#include "tests/support/TourWorkshop.h"

#include <algorithm>

namespace testing_support {

void TourWorkshop::add(SnapshotValues& s) {
  s.equipment.emplace_back(kItem, kItemUid);
  s.props.emplace_back(kMaterial, kMaterialHeld);
  s.crystal = std::max(s.crystal, kCrystal);
  s.buildings.push_back({.sid = kColonizeFactory});
  s.colonizeProduce = true;
  s.produceSid = kProducing;
  s.produceUid = kProducingUid;
  s.colonizeTimer = {.remain = kProduceLeft, .total = kProduceTotal};
}

}  // namespace testing_support
