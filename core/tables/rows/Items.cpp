/*
 * Keeps the one shared set of item hooks, decides when a held stack counts as new, and registers
 * the configuration columns of props, gear and equipment. The hooks live in a single object that
 * itemServices() hands out, and the hook table at the end refers to that same object. State a
 * player owns, such as counts and unique ids, stays out of the field tables and arrives through
 * the read methods of the rows.
 */
#include "core/tables/rows/Items.h"

#include "core/WiringInventory.h"
#include "core/tables/RowFields.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ItemServices.h"

// Returns a reference to one object for the whole process, created on the first call, so what an
// installer sets is seen by every later reader. The hooks start empty, and calling an empty
// std::function throws, so test a hook before using it.
ItemServices& itemServices() {
  static ItemServices services;
  return services;
}

// Both read methods of Props set the count through here. On a fresh object, 3 is no news, as it is
// the first setting; going on with 0 and then 5 sets IsNew. Starting with 0 and then 3 sets it
// too, because the 0 used up the first setting.
void Props::number(std::int32_t value) {
  if (value >= 1 && num_ <= 0 && !bFirst_) {
    // The mark is set here but not taken back: a later drop to 0 leaves IsNew as it was.
    IsNew = true;
  } else {
    // Any setting that does not mark the stack ends the first-setting exception, whatever its
    // value.
    bFirst_ = false;
  }
  // Stored last, since the test above compares the new value with the old count.
  num_ = value;
}

// CanBuy, IsNew and the held count are absent because they describe a player's stack and not the
// material row.
const plat::refl::Fields<Props>& Props::fields() {
  static const plat::refl::Fields<Props> f = plat::refl::Fields<Props>(std::string(kClassName))
                                                  .base<Sample>()
                                                  .field("type", &Props::type)
                                                  .field("quality", &Props::quality)
                                                  .field("sortid", &Props::sortid)
                                                  .field("equipments", &Props::equipments)
                                                  .field("tips", &Props::tips)
                                                  .field("integral", &Props::integral)
                                                  .field("getWay", &Props::getWay)
                                                  .field("returnIntegral", &Props::returnIntegral)
                                                  .field("path3D", &Props::path3D);
  return f;
}

// Builds on the Props table, so a gear row takes the columns of Props and, through it, those of
// Sample, plus its own two.
const plat::refl::Fields<Gear>& Gear::fields() {
  static const plat::refl::Fields<Gear> f = plat::refl::Fields<Gear>(std::string(kClassName))
                                                 .base<Props>()
                                                 .field("subType", &Gear::subType)
                                                 .field("coinCost", &Gear::coinCost);
  return f;
}

// Starts from RowFields, unlike the two tables above. pos is read from "location" and
// needShipLevel from "colonizeStationLevelLimit", so a search for the member name won't find the
// XML column. equipPos, UID and IsNew are owned state and not listed.
const plat::refl::Fields<Equipment>& Equipment::fields() {
  static const plat::refl::Fields<Equipment> f = RowFields<Equipment>(std::string(kClassName))
                                                      .base<Sample>()
                                                      .field("equipType", &Equipment::equipType)
                                                      .field("uniqueType", &Equipment::uniqueType)
                                                      .field("type", &Equipment::type)
                                                      .field("nextSid", &Equipment::nextSid)
                                                      .field("level", &Equipment::level)
                                                      .field("addValue", &Equipment::addValue)
                                                      .field("armorAddValue", &Equipment::armorAddValue)
                                                      .field("percent", &Equipment::percent)
                                                      .field("quality", &Equipment::quality)
                                                      .field("pos", &Equipment::pos, {.xml = "location"})
                                                      .field("mainBuildLevelLimit", &Equipment::mainBuildLevelLimit)
                                                      .field("needCrystal", &Equipment::needCrystal)
                                                      .field("needMetal", &Equipment::needMetal)
                                                      .field("needGoods", &Equipment::needGoods)
                                                      .field("returnCrystal", &Equipment::returnCrystal)
                                                      .field("returnGoods", &Equipment::returnGoods)
                                                      .field("totalexp", &Equipment::totalexp)
                                                      .field("tips", &Equipment::tips)
                                                      .field("tips2", &Equipment::tips2)
                                                      .field("sortid", &Equipment::sortid)
                                                      .field("needShipLevel", &Equipment::needShipLevel, {.xml = "colonizeStationLevelLimit"})
                                                      .field("upgradePoint", &Equipment::upgradePoint)
                                                      .field("exp", &Equipment::exp)
                                                      .field("maxSid", &Equipment::maxSid)
                                                      .field("needStar", &Equipment::needStar)
                                                      .field("subType", &Equipment::subType)
                                                      .field("addTypeStr", &Equipment::addTypeStr)
                                                      .field("addValueStr", &Equipment::addValueStr)
                                                      .field("effectSid", &Equipment::effectSid);
  return f;
}


// Names the three hooks of the shared object one by one; a hook added to ItemServices does not
// join this list by itself.
CORVANE_HOOK_TABLE(ItemServices, "ItemServices", itemServices(), playerCrystal, holdsProps, popCoinBuyRes);
