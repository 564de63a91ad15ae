#include "core/tables/rows/Items.h"

#include "core/tables/SampleFactoryComponent.h"

std::shared_ptr<const Equipment> Equipment::NextLevel() const {
  auto tables = SampleFactoryComponent::RowTables();
  return tables && nextSid != 0 ? tables->equipmentSample.get(nextSid) : nullptr;
}

const plat::refl::Fields<Equipment>& Equipment::fields() {
  static const plat::refl::Fields<Equipment> f = plat::refl::Fields<Equipment>(std::string(kClassName))
                                                      .base<Sample>()
                                                      .field("level", &Equipment::level)
                                                      .field("addValue", &Equipment::addValue)
                                                      .field("type", &Equipment::type)
                                                      .field("subType", &Equipment::subType)
                                                      .field("uniqueType", &Equipment::uniqueType)
                                                      .field("sortid", &Equipment::sortid)
                                                      .field("upgradePoint", &Equipment::upgradePoint)
                                                      .field("nextSid", &Equipment::nextSid);
  return f;
}

std::shared_ptr<Sample> Blueprint::Clone() const {
  auto copy = std::make_shared<Blueprint>(*this);
  copy->allProperty.clear();
  copy->property.clear();
  return copy;
}

const plat::refl::Fields<Blueprint>& Blueprint::fields() {
  static const plat::refl::Fields<Blueprint> f = plat::refl::Fields<Blueprint>(std::string(kClassName))
                                                      .base<Sample>()
                                                      .field("level", &Blueprint::level)
                                                      .field("shipType", &Blueprint::shipType)
                                                      .field("needLevel", &Blueprint::needLevel)
                                                      .field("affordable", &Blueprint::affordable)
                                                      .field("costValue", &Blueprint::costValue)
                                                      .field("sellValue", &Blueprint::sellValue)
                                                      .field("attackDistanceRange", &Blueprint::attackDistanceRange)
                                                      .field("attack", &Blueprint::attack)
                                                      .field("life", &Blueprint::life)
                                                      .field("speed", &Blueprint::speed)
                                                      .field("attackSpeed", &Blueprint::attackSpeed)
                                                      .field("attrNumber", &Blueprint::attrNumber)
                                                      .field("weaponEffects", &Blueprint::weaponEffects);
  return f;
}

const plat::refl::Fields<BlueprintResearch>& BlueprintResearch::fields() {
  static const plat::refl::Fields<BlueprintResearch> f =
      plat::refl::Fields<BlueprintResearch>(std::string(kClassName))
          .base<Sample>()
          .field("tips", &BlueprintResearch::tips)
          .field("researchLevel", &BlueprintResearch::researchLevel)
          .field("shipType", &BlueprintResearch::shipType)
          .field("addTypeStr", &BlueprintResearch::addTypeStr)
          .field("addValueStr", &BlueprintResearch::addValueStr)
          .field("addBlueprint", &BlueprintResearch::addBlueprint)
          .field("unLockSkill", &BlueprintResearch::unLockSkill)
          .field("costValue", &BlueprintResearch::costValue)
          .field("returnValue", &BlueprintResearch::returnValue)
          .field("resetCostCoin", &BlueprintResearch::resetCostCoin);
  return f;
}
