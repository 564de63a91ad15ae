#pragma once
// Configuration rows: props, gear, equipment, goods, boxes and blueprints.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"
#include <string>
#include <memory>
#include <cstdint>
#include <map>
#include <vector>

class Props : public Row<Props> {
 public:
  static constexpr std::string_view kClassName = "Props";

  // Owned state: the number held and whether the player has not seen it yet.
  std::int32_t number = 0;
  bool IsNew = false;
  // 1 to 4: the colour its name and frame show in; other values show none.
  std::int32_t quality = 0;

  static const plat::refl::Fields<Props>& fields() {
    static const plat::refl::Fields<Props> f =
        plat::refl::Fields<Props>(std::string(kClassName)).base<Sample>().field("quality", &Props::quality);
    return f;
  }
};

class Gear : public Row<Gear, Props> {
 public:
  static constexpr std::string_view kClassName = "Gear";
};

class Equipment : public Row<Equipment> {
 public:
  static constexpr std::string_view kClassName = "Equipment";

  std::int32_t level = 0;
  // The bonus the item adds to its attribute type.
  float addValue = 0.0f;
  std::int32_t type = 0;
  // 1: a modification item.
  std::int32_t subType = 0;
  // Items of one uniqueType replace each other on a ship.
  std::int32_t uniqueType = 0;
  std::int32_t sortid = 0;
  std::int32_t upgradePoint = 0;
  std::int16_t nextSid = 0;
  // Owned state: the unique id and whether the player has not seen it yet.
  std::int32_t UID = 0;
  bool IsNew = false;

  // The row of nextSid from the equipment table, or none.
  std::shared_ptr<const Equipment> NextLevel() const;

  static const plat::refl::Fields<Equipment>& fields();
};

class Goods : public Row<Goods> {
 public:
  static constexpr std::string_view kClassName = "Goods";

  // The resource page's kind (1 metal, 2 crystal) and the fraction of the cap it tops up to.
  std::int32_t subType = 0;
  float buyValue = 0;
};

class MilitaryGoods : public Row<MilitaryGoods> {
 public:
  static constexpr std::string_view kClassName = "MilitaryGoods";
};

class LuckyBox : public Row<LuckyBox> {
 public:
  static constexpr std::string_view kClassName = "LuckyBox";
};

// A blueprint row and, as a copy, an owned blueprint card.
class Blueprint : public Row<Blueprint> {
 public:
  static constexpr std::string_view kClassName = "Blueprint";

  std::int32_t level = 0;
  std::int16_t shipType = 0;
  std::int16_t needLevel = 0;
  bool affordable = false;
  std::int32_t costValue = 0;
  std::int32_t sellValue = 0;
  std::string attackDistanceRange;
  std::string attack;
  std::string life;
  std::string speed;
  std::string attackSpeed;
  std::int32_t attrNumber = 0;
  std::string weaponEffects;
  // Owned state.
  std::int32_t researchLevel = 0;
  std::int32_t uid = 0;
  bool isEquiped = false;
  bool isSelect = false;
  bool isNew = false;
  std::int16_t weaponSid = 0;
  std::int32_t propertyNum = 0;
  std::int16_t type = 0;
  bool Selled = false;
  bool CanSell = false;
  bool canSingleSell = true;
  std::map<std::int16_t, float> allProperty;
  // Attribute values by attribute key.
  std::map<std::int16_t, float> property;
  // Shared with the row the copy was made from.
  std::shared_ptr<std::vector<std::int32_t>> skills = std::make_shared<std::vector<std::int32_t>>();

  std::int32_t RealLevel() const { return level + (researchLevel != 0 ? 1 : 0); }
  bool IsRedMap() const { return RealLevel() == 7; }
  bool IsGold() const { return RealLevel() > 7; }

  // A field copy with new empty attribute maps.
  std::shared_ptr<Sample> Clone() const override;

  // The raw owned record after the row id: uid, research level, new flag, skill
  // weapon, then a uint8 count of (uint8 key, float value) entries into property.
  template <class Buffer>
  Blueprint& bytesRead(Buffer& buffer) {
    uid = buffer.readInt();
    researchLevel = buffer.readInt();
    isNew = buffer.readBool();
    weaponSid = buffer.readShort();
    propertyNum = buffer.readByte_();
    property.clear();
    for (std::int32_t i = 0; i < propertyNum; ++i) {
      const std::int16_t key = buffer.readByte_();
      property[key] = buffer.readFloat();
    }
    return *this;
  }
  // The protobuf form (Proto::Blueprint); the row id stays the copy's.
  template <class Message>
  Blueprint& protoByteRead(const Message& message) {
    uid = message.uid();
    isNew = message.isnew();
    weaponSid = static_cast<std::int16_t>(message.weaponeffectsid());
    property.clear();
    for (const auto& entry : message.attributevaluemap()) property[static_cast<std::int16_t>(entry.key())] = entry.value();
    researchLevel = message.researchlevel();
    return *this;
  }

  static const plat::refl::Fields<Blueprint>& fields();
};

class BlueprintBox : public Row<BlueprintBox> {
 public:
  static constexpr std::string_view kClassName = "BlueprintBox";
};

// One research level of a ship type's blueprints.
class BlueprintResearch : public Row<BlueprintResearch> {
 public:
  static constexpr std::string_view kClassName = "BlueprintResearch";

  std::string tips;
  std::int32_t researchLevel = 0;
  std::int8_t shipType = 0;
  std::string addTypeStr;
  std::string addValueStr;
  float addBlueprint = 0.0f;
  // Reaching this level unlocks the blueprint's skill.
  bool unLockSkill = false;
  std::int32_t costValue = 0;
  std::int32_t returnValue = 0;
  std::int32_t resetCostCoin = 0;

  static const plat::refl::Fields<BlueprintResearch>& fields();
};

class MonthCard : public Row<MonthCard> {
 public:
  static constexpr std::string_view kClassName = "MonthCard";
};

class TimeHourglass : public Row<TimeHourglass> {
 public:
  static constexpr std::string_view kClassName = "TimeHourglass";

  std::int8_t sortid = 0;
  // Owned number.
  std::int32_t count = 0;
  static const plat::refl::Fields<TimeHourglass>& fields() {
    static const plat::refl::Fields<TimeHourglass> f =
        plat::refl::Fields<TimeHourglass>(std::string(kClassName)).base<Sample>()
        .field("sortid", &TimeHourglass::sortid);
    return f;
  }
};
