#pragma once
// Configuration rows: props, gear, equipment, goods, boxes and blueprints.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/CompareFirst.h"
#include "core/tables/RowText.h"
#include "core/tables/Sample.h"
#include "core/tables/rows/ConfigTexts.h"
#include "core/tables/rows/WireRowId.h"
#include "platform/containers/OrderedMap.h"
#include "platform/containers/SmallOrderedMap.h"

// A material row and, as a copy with a count, the player's held stack of it.
class Props : public Row<Props> {
 public:
  static constexpr std::string_view kClassName = "Props";

  // 1 a material, 2 a buff item.
  std::int8_t type = 0;
  // Grade 1 to 4, the frame colour.
  std::int16_t quality = 0;
  std::int32_t sortid = 0;
  // Row ids of the equipment rows the material serves, comma separated.
  std::string equipments;
  std::string tips;
  std::int32_t integral = 0;
  // Where the material comes from, read by the source guide.
  std::string getWay;
  // Military points back for each unit resolved.
  std::int32_t returnIntegral = 0;
  std::string path3D;

  // Owned state: how many more the material shop sells, and the new mark.
  std::int32_t CanBuy = 0;
  bool IsNew = false;

  // The held count. Setting 1 or more on a stack that held 0 or less marks it
  // new, except on the first setting of this object.
  std::int32_t number() const { return num_; }
  void number(std::int32_t value);

  // The snapshot's entry after its row id: the int32 count.
  template <class Buffer>
  Props& bytesRead(Buffer& buffer) {
    number(buffer.readInt());
    return *this;
  }
  // The protobuf stack (Proto::Props): its Count.
  template <class Message>
  Props& protoByteRead(const Message& message) {
    number(message.count());
    return *this;
  }

  static const plat::refl::Fields<Props>& fields();

 private:
  bool bFirst_ = true;
  std::int32_t num_ = 0;
};

// A buff item: a props row of type 2 with its coin price.
class Gear : public Row<Gear, Props> {
 public:
  static constexpr std::string_view kClassName = "Gear";

  std::uint8_t subType = 0;
  std::int32_t coinCost = 0;

  static const plat::refl::Fields<Gear>& fields();
};

// What carries an item, and the sub kind of a ship modification.
enum class EquipType : std::uint8_t { ET_ColonizeShip = 1, ET_Ship = 2 };
enum class EquipSubType : std::int32_t { ShipModification = 1 };

// Attribute types of equipment, blueprints and the shown ship values.
enum class EquipAtrType : std::int32_t {
  NONE = 0,
  HP = 1,
  Produce = 2,
  Turret_Attack = 3,
  Turret_HP = 4,
  Armor_Add = 5,
  Colonize_Pop = 6,
  Ship_Attack = 11,
  Ship_HP = 12,
  Ship_Speed = 13,
  Ship_Locking_Speed = 14,
  Ship_Attack_Range = 15,
  Ship_Attack_Speed = 16,
};

// The row of one level of one equipment item, and as a copy with a unique id
// an item the player holds. Its texts are parsed each time they are asked for
// (only pos is kept); a text that does not parse raises ConfigTextError.
class Equipment : public Row<Equipment> {
 public:
  static constexpr std::string_view kClassName = "Equipment";

  // Entry 1 a flat addition, entry 2 a fraction of the base value.
  using EntryMap = std::map<std::int32_t, float>;
  // Attribute kind to its entries, in the order of the kind list.
  using AttributeMap = plat::OrderedMap<std::int32_t, EntryMap>;

  std::uint8_t equipType = 0;
  // The item's line; lines 125 to 127 are never offered for making.
  std::uint8_t uniqueType = 0;
  // The attribute kind of the headline value (an EquipAtrType).
  std::int32_t type = 0;
  std::int16_t nextSid = 0;
  std::int32_t level = 0;
  float addValue = 0.0f;
  // Three fractions of kind 5.
  RowText armorAddValue;
  float percent = 0.0f;
  std::uint8_t quality = 0;
  // The slots that accept the item.
  RowText pos;
  std::int32_t mainBuildLevelLimit = 0;
  std::int32_t needCrystal = 0;
  std::int32_t needMetal = 0;
  RowText needGoods;
  RowText returnCrystal;
  RowText returnGoods;
  std::int32_t totalexp = 0;
  RowText tips;
  RowText tips2;
  std::int32_t sortid = 0;
  std::int32_t needShipLevel = 0;
  std::int32_t upgradePoint = 0;
  std::int32_t exp = 0;
  std::int32_t maxSid = 0;
  std::int32_t needStar = 0;
  // 1: a ship modification item.
  std::int32_t subType = 0;
  RowText addTypeStr;
  RowText addValueStr;
  // Non-zero: the special item of a station's slot 4.
  std::int32_t effectSid = 0;

  // Owned state: the station slot it is worn in, the unique id, the new mark.
  std::uint8_t equipPos = 0;
  std::int32_t UID = 0;
  bool IsNew = false;

  // This item made a field copy of the row, as Clone does (CopyOver).
  void AssignCopy(const Equipment& row) { *this = row; }

  // pos parsed, kept once filled.
  const std::vector<std::int32_t>& PosList() const;
  // The shared row of nextSid, kept; none at the top level.
  std::shared_ptr<const Equipment> m_nextEquip() const;
  // A copy of the row of maxSid, kept; none for maxSid 0 or a row the table lacks.
  std::shared_ptr<const Equipment> m_maxEquip() const;
  // The row of nextSid from the equipment table, or none.
  std::shared_ptr<const Equipment> NextLevel() const { return m_nextEquip(); }

  bool IsMax() const { return nextSid == 0; }
  // exp of the next row; 0 at the top level.
  std::int32_t GetExp() const;
  // The localised name and the icon, each cut at the first comma.
  std::string ShowName() const;
  std::string ShowIcon() const;

  // The player holds every pair of the needs text; stops at the first short one.
  bool CheckNeedMaterail(std::string_view needs) const;
  // Crystal first (short: the coin-buy offer of the missing crystal, false),
  // then the materials of needGoods.
  bool CheckNeeds() const;
  // CheckNeeds of the next row; false at the top level.
  bool CheckUpgrade() const;

  std::array<float, 3> SubStringArmorAddValue() const;
  std::array<std::string, 3> SubstringTips() const;
  // The material row of the first pair, or none when the table lacks it.
  std::shared_ptr<const Props> GetMaterial(std::string_view needs) const;
  std::int32_t GetMaterialNum(std::string_view needs) const;
  std::vector<std::int32_t> GetReturnMaterialNum(std::string_view needs) const;
  // The rows of every pair, none at the place of a row the table lacks.
  std::vector<std::shared_ptr<const Props>> GetReturnMaterials(std::string_view needs) const;
  // returnCrystal as a number.
  std::int32_t GetReturnCrystal() const;

  std::vector<std::int32_t> GetAddType() const;
  AttributeMap SplitaddValueStr() const;
  // The top row's map without its entries of 0 or below; raises without a top row.
  AttributeMap GetMaxAddValueDic() const;
  // This row's values for the kinds and keys of GetMaxAddValueDic.
  AttributeMap GetNowAddValueDic() const;
  // A copy of the first material the next row needs, carrying that count;
  // none at the top level or when the table lacks the material.
  std::shared_ptr<Props> GetUpNeed() const;
  // The rises from this level to the next (kept above 0); none at the top level.
  std::optional<AttributeMap> GetUPAddAttribute() const;
  // The entries of one kind in GetNowAddValueDic; none when absent.
  std::optional<EntryMap> GetAddValueByType(std::int32_t kind) const;

  // The held record after its row id: the int32 unique id.
  template <class Buffer>
  Equipment& bytesRead(Buffer& buffer) {
    UID = buffer.readInt();
    return *this;
  }
  // The protobuf item (Proto::Equipment); the row id chose the row.
  template <class Message>
  Equipment& protoByteRead(const Message& message) {
    UID = message.uid();
    return *this;
  }

  static const plat::refl::Fields<Equipment>& fields();

 private:
  ConfigTextSource source(std::string_view field) const;

  mutable CompareFirst<std::vector<std::int32_t>> posList_;
  mutable CompareFirst<std::shared_ptr<const Equipment>> nextEquip_;
  mutable CompareFirst<std::shared_ptr<const Equipment>> maxEquip_;
};

// The store tab of a goods row.
enum class StoreType : std::int32_t { NONE = 0, COIN = 1, RES = 2, OTHER = 3, CORPS = 4, GEAR = 5, SKIN = 6 };

// One content entry of a goods row as the store shows it (the fields of the
// protocol's icon record that the store reads and writes).
struct GoodsIcon {
  std::string path;
  std::string name;
  std::string countTip;
  std::int32_t quality = 0;
  std::int32_t count = 0;
  std::string tip;
  bool operator==(const GoodsIcon&) const = default;
};

// One offer of the store: a configuration row that the store state reply
// overwrites field by field (bytesRead). The product ids and the contents are
// held by value, so a copy (Clone) never shares them with its source.
class Goods : public Row<Goods> {
 public:
  static constexpr std::string_view kClassName = "Goods";
  static constexpr std::int32_t SUB_RECHARGE_COIN = 0, SUB_METAL = 1, SUB_CRYSTAL = 2, SUB_SAFE = 10, SUB_SCV = 11,
                                SUB_BOX = 12, SUB_BUFF = 13, SUB_MONTH_CARD = 14, SUB_SCV_COIN = 15, SUB_RMB = 16,
                                SUB_UCOIN = 17;

  std::int32_t type = 0;
  std::int32_t subType = 0;
  // "channel_platform_tag,productId" parts joined by ";".
  std::string productIdStr;
  std::string directSid;
  std::string tip;
  std::string tip2;
  std::int32_t costValue = 0;
  std::int32_t meritValue = 0;
  // The share of the resource cap, the protection seconds or the shown amount, by kind.
  float buyValue = 0;
  std::int32_t present = 0;
  // Real-money price in cents.
  std::int32_t free = 0;
  // "propSid:count" pairs joined by ",".
  std::string gearId;
  std::int32_t bg = 0;
  std::string multiple;
  std::string discount;
  std::int8_t couldBuyCount = 0;
  std::int32_t sortId = 0;
  std::int32_t getCoin = 0;
  // Skin goods: the first four characters are the colonize ship skin's row id.
  std::string coloSkinSidStr;
  std::int32_t remainTime = 0;
  bool isNew = false;
  // Local price texts from the host's price list and from the purchase service.
  std::string cPrice;
  bool isDouble = false;
  std::string costStr;
  bool IsVisible = true;
  std::int32_t showType_ = 0;
  std::string platformKey;

  StoreType storeType() const { return static_cast<StoreType>(type); }

  // Product ids by "channel_platform" key, parsed once from productIdStr; none
  // when it is empty. A part without "," is skipped; a repeated key keeps its first id.
  const plat::OrderedMap<std::string, std::string>* productIds();
  // The product id of this client's channel and platform; "" on channel 0 or
  // without an entry. The first id found stays for the life of the row.
  const std::string& productId();

  // The contents, built from gearId on first use.
  std::vector<GoodsIcon>& AwardList();
  void SetAwardList(std::vector<GoodsIcon> icons) { awardList_ = std::move(icons); }
  // A new list from gearId: a pair that is not "id:count" of two numbers, or
  // names no prop row, is logged and left out.
  std::vector<GoodsIcon> InitAwardList() const;

  // The wire form after the row id (22 fields); a template so that core needs
  // nothing of the network layer. Throws the buffer's error on a short row.
  template <class Buffer>
  Goods& bytesRead(Buffer& buffer) {
    couldBuyCount = buffer.readByte();
    buffer.readInt();
    isNew = buffer.readBool();
    if (buffer.readBool()) remainTime = buffer.readInt();
    name = buffer.readUTF();
    type = buffer.readByte();
    subType = buffer.readByte();
    path = buffer.readUTF();
    bg = buffer.readByte();
    tip = WrapLines(buffer.readUTF());
    sortId = buffer.readInt();
    directSid = buffer.readUTF();
    costValue = buffer.readInt();
    meritValue = buffer.readInt();
    buyValue = buffer.readFloat();
    getCoin = buffer.readInt();
    gearId = buffer.readUTF();
    const std::int8_t figure = buffer.readByte();
    multiple = figure >= 1 ? std::to_string(figure) : std::string();
    discount = std::to_string(buffer.readByte_());
    productIdStr = buffer.readUTF();
    free = buffer.readInt();
    // A new id text is parsed afresh.
    productIds_.reset();
    return *this;
  }

  static const plat::refl::Fields<Goods>& fields();

 private:
  static std::string WrapLines(std::string text);

  std::optional<plat::OrderedMap<std::string, std::string>> productIds_;
  std::string productId_;
  std::optional<std::vector<GoodsIcon>> awardList_;
};

// The host application's price list: {"goods":[{"productId":..,"price":..}]}.
struct GoodsPriceItem {
  std::string productId;
  std::string price;
};
struct GoodsPrice {
  std::vector<GoodsPriceItem> goods;
};

// A goods row of the material shop: the material it sells and its unit price in
// military integral. The player's entry of the material is the warehouse
// manager's GoodsMaterial (the player model lies above the tables).
class MilitaryGoods : public Row<MilitaryGoods> {
 public:
  static constexpr std::string_view kClassName = "MilitaryGoods";

  std::int16_t costValue = 0;
  std::int16_t propSid = 0;
  // Not read by the shop.
  std::int32_t levelLimit = 0;

  static const plat::refl::Fields<MilitaryGoods>& fields() {
    static const plat::refl::Fields<MilitaryGoods> f = plat::refl::Fields<MilitaryGoods>(std::string(kClassName))
                                                           .base<Sample>()
                                                           .field("costValue", &MilitaryGoods::costValue)
                                                           .field("propSid", &MilitaryGoods::propSid)
                                                           .field("levelLimit", &MilitaryGoods::levelLimit);
    return f;
  }
};

// The contents of a lucky box, read by the chest show and the month-card cell.
class LuckyBox : public Row<LuckyBox> {
 public:
  static constexpr std::string_view kClassName = "LuckyBox";

  std::string sidStr;
  // Names the box model "Box_<quality>".
  std::int32_t quality = 0;
  // Chances, one per entry of showColor.
  std::string posiblility;
  // Preview groups joined by "|", each a comma list of material row ids.
  std::string showMaterial;
  std::string showColor;
  // The count a month-card cell shows as "x<random>".
  std::int32_t random = 0;

  static const plat::refl::Fields<LuckyBox>& fields();
};

class BattleEffect;
class BlueprintResearch;

// Grades of a blueprint and of its attribute colours.
enum class PropertyColorEnum : std::int32_t { None = 0, White, Green, Blue, Purple, Yellow, Orange, Red, Gold };

// The grade colour text of 1 to 8 (six hexadecimal digits); empty for any other.
std::string_view BlueprintGradeColor(std::int32_t grade);

// A blueprint row and, as a copy, an owned blueprint card. The look-ups by sid go
// to the process's blueprint table (the catalogue), the research sums to its
// research table in table order.
class Blueprint : public Row<Blueprint> {
 public:
  static constexpr std::string_view kClassName = "Blueprint";
  // Attribute values by key, in the order they were read; a re-read keeps the storage.
  using Values = plat::SmallOrderedMap<std::int16_t, float>;
  using Bonus = std::array<float, 2>;  // flat, ratio of the base value

  std::int32_t level = 0;
  std::int16_t shipType = 0;
  std::int16_t needLevel = 0;
  bool affordable = false;
  std::int32_t costValue = 0;
  std::int32_t sellValue = 0;
  // Ranges "low,high;accuracy" of one attribute at this grade.
  RowText attackDistanceRange;
  RowText attack;
  RowText life;
  RowText speed;
  RowText attackSpeed;
  std::int32_t attrNumber = 0;
  // Weapon row ids of the skills this row can carry, "," separated.
  RowText weaponEffects;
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
  Values allProperty;
  Values property;
  // Each copy holds its own list.
  std::vector<std::int32_t> skills;

  std::int32_t RealLevel() const { return level + (researchLevel != 0 ? 1 : 0); }
  bool IsRedMap() const { return RealLevel() == 7; }
  bool IsGold() const { return RealLevel() > 7; }
  bool CanResearch() const { return level == 7; }
  bool CanBeResearchCost() const { return level == 7 && researchLevel == 0; }
  bool IsMax() const { return researchLevel == 5; }

  // A field copy with empty attribute maps.
  std::shared_ptr<Sample> Clone() const override;
  // This blueprint made such a copy of the row (CopyOver); its maps keep their storage.
  void AssignCopy(const Blueprint& row);

  // The raw owned record after the row id: uid, research level, new flag, skill
  // weapon, then a uint8 count of (uint8 key, float value) entries into property.
  // A repeated key replaces its value in place.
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
      property.insert_or_assign(key, buffer.readFloat());
    }
    return *this;
  }
  // The protobuf form (Proto::Blueprint), row id included: a refreshed blueprint
  // takes the row the record names. A value outside 16 bits is warned: a row id
  // keeps the copy's, a skill weapon reads as none and an attribute is skipped.
  template <class Message>
  Blueprint& protoByteRead(const Message& message) {
    uid = message.uid();
    if (const auto id = unitwire::rowId(message.sid())) {
      sid = *id;
    } else {
      WarnOutOfRange("row id", message.sid());
    }
    isNew = message.isnew();
    const auto weapon = unitwire::rowId(message.weaponeffectsid());
    if (!weapon) WarnOutOfRange("skill weapon", message.weaponeffectsid());
    weaponSid = weapon.value_or(0);
    property.clear();
    for (const auto& entry : message.attributevaluemap()) {
      const auto key = unitwire::rowId(entry.key());
      if (!key) {
        WarnOutOfRange("attribute", entry.key());
        continue;
      }
      property.insert_or_assign(*key, entry.value());
    }
    researchLevel = message.researchlevel();
    return *this;
  }

  // Logs the blueprint record's value that no 16-bit field holds.
  void WarnOutOfRange(const char* what, std::int64_t value) const;

  // type and level from the catalogue row of this sid (unchanged without one), then InitData.
  void GetTypeAndLevel();
  // Clears the sale marks and takes the catalogue's sell and cost values.
  void InitData();
  void GetSellValue();
  void GetCostValue();
  // allProperty holds 15, 13, 11, 12, 16 at 0; skills the catalogue row's weapon ids.
  void GetPropertyAndSkill();
  // "SK_scienceBG_0" and the real level (type and level looked up first when unset).
  std::string GetBPIcon();
  std::string GetColor() const;
  // The effect row named by the skill weapon's buffsids; none without one.
  std::shared_ptr<const BattleEffect> GetBattleEffect() const;
  // The skill effect's icon and localised name, for a sid in the catalogue; else empty.
  std::string GetSkillIcon() const;
  std::string GetSkillName() const;
  // 1, or for a gold blueprint 1 plus the addBlueprint of its research rows.
  float GetResearchAttributeAdd() const;
  // The summed research bonus for the attribute; (0, 0) when never researched.
  Bonus GetReseachAddArray(EquipAtrType type) const;
  // A research row up to the blueprint's level unlocks its skill.
  bool ResearchUnlocksSkill() const;
  std::shared_ptr<const BlueprintResearch> GetCurBlueprintResearch() const;
  std::int32_t GetResetResearchUCost() const;

  static const plat::refl::Fields<Blueprint>& fields();
};

// One draw button of the box panel; rows are addressed by position.
class BlueprintBox : public Row<BlueprintBox> {
 public:
  static constexpr std::string_view kClassName = "BlueprintBox";

  std::uint8_t type = 0;
  std::string costType;
  // Crystal price or prop count of one draw.
  std::int32_t materialValue = 0;
  // Coin price of one draw.
  std::int32_t uValue = 0;
  // Blueprints asked for: 1 or 10.
  std::int32_t extractCount = 0;
  // The draw button's icon (read from the ten-draw rows).
  std::string path;

  static const plat::refl::Fields<BlueprintBox>& fields();
};

// The state of the three boxes, in the order of the box state reply.
struct BlueprintBoxInfo {
  static constexpr std::size_t kFieldCount = 10;

  std::int32_t seniouBoxFreeBuyTime = 0;
  std::int32_t seniouNum = 0;
  std::int32_t seniorLV = 0;
  std::int32_t commonNum = 0;
  std::int32_t commonLV = 0;
  std::int32_t freeBoxTime = 0;
  std::int32_t propsNum = 0;
  std::int32_t propsLV = 0;
  std::int32_t redMapExtractNum = 0;
  std::int32_t redMapNeedSum = 0;

  // The ten fields in order; fewer values change nothing.
  void SetValue(const std::vector<std::int32_t>& values);
};

// One research level of a ship type's blueprints.
class BlueprintResearch : public Row<BlueprintResearch> {
 public:
  static constexpr std::string_view kClassName = "BlueprintResearch";
  using Bonus = std::array<float, 2>;  // flat, ratio of the base value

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

  // The row's bonus for the attribute, (0, 0) when it gives none.
  Bonus GetReseachAddArray(EquipAtrType type) const;
  // Parses addTypeStr and addValueStr into the bonus map; mismatched counts log and give none.
  void InitAddDic() const;

  static const plat::refl::Fields<BlueprintResearch>& fields();

 private:
  // Built on first use; a cache of the row's own texts.
  mutable std::optional<plat::OrderedMap<std::int32_t, Bonus>> addDic_;
};

// The research rows of the ship type whose researchLevel is at most the level, in table order.
std::vector<std::shared_ptr<const BlueprintResearch>> BlueprintResearchUpTo(std::int32_t shipType, std::int32_t level);

class MonthCard : public Row<MonthCard> {
 public:
  static constexpr std::string_view kClassName = "MonthCard";

  std::int32_t type = 0;
  std::int32_t time = 0;
  std::int32_t coins = 0;
  std::int32_t merits = 0;
  // The LuckyBox row whose random count the goods cell shows.
  std::int32_t luckBox = 0;

  static const plat::refl::Fields<MonthCard>& fields();
};

class TimeHourglass : public Row<TimeHourglass> {
 public:
  static constexpr std::string_view kClassName = "TimeHourglass";

  // Not read by the client.
  std::string level;
  std::int8_t sortid = 0;
  std::string tips;
  // The coin price of one.
  std::int32_t cost = 0;
  // Owned number; not in the table file.
  std::int32_t count = 0;
  static const plat::refl::Fields<TimeHourglass>& fields() {
    static const plat::refl::Fields<TimeHourglass> f =
        plat::refl::Fields<TimeHourglass>(std::string(kClassName)).base<Sample>()
        .field("level", &TimeHourglass::level)
        .field("sortid", &TimeHourglass::sortid)
        .field("tips", &TimeHourglass::tips)
        .field("cost", &TimeHourglass::cost);
    return f;
  }
};
