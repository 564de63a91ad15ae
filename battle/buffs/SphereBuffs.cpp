#include "battle/buffs/SphereBuffs.h"

#include "battle/units/ShipBehaviour.h"

void SphereShipBuff::ReleaseSphereBuff() {
  if (auto* ship = dynamic_cast<ShipBehaviour*>(Holder())) ship->divided = true;
}
