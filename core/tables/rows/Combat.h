#pragma once
// Configuration rows: weapons, ammunition, buffs, effects and formations.
// The fields of each class come with the feature that reads them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/Sample.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Weapon.h"
#include "platform/math/Vector3.h"

// A tactical weapon (ammunition): its row and the player's stock of it.
class Ammo : public Row<Ammo> {
 public:
  static constexpr std::string_view kClassName = "Ammo";

  // AmmoType: Terminator 1, DecompositionBeam 2, InterferenceBomb 3, TreatmentArm 4,
  // PotentTreatment 5, Splitter 6, ShockBomb 7.
  std::int8_t type = 0;
  // The weapon row it fires.
  std::int16_t weaponSid = 0;
  // Comma-separated unit kinds, most wanted first.
  std::string targetType;
  // Localisation keys of the name and description, level, icon, the metal one costs
  // in a solo war, how many a battle carries at most, the weapon building level needed.
  std::string name;
  std::string info;
  std::int8_t level = 0;
  std::string buildIconPath;
  std::int32_t useMetal = 0;
  std::int32_t carryLimit = 0;
  std::int32_t needLevel = 0;
  // Crystal paid per unit, seconds per unit before buffs, the speed the production
  // panel shows, and the table's cooldown (read by no client operation).
  std::int32_t useCrystal = 0;
  std::int32_t buildTime = 0;
  float speed = 0.0f;
  float useCD = 0.0f;
  // Up to four numbers: heal, laser, missile and control value.
  std::string weaponDps;
  // Display order of the owned weapons.
  std::uint8_t sortId = 0;
  // The four values of weaponDps, zeros where it gives none (filled by init).
  std::array<float, 4> weaponArgs{};

  // ---- owned state ----
  // 1-based slot in the battle display; 0 when not equipped.
  std::int32_t PosIndex = 0;
  std::int32_t Count = 0;
  // Uses left in this battle.
  std::int32_t BallteLastCount = 0;
  // In the battle loadout. Whether the row is locked depends on the player's weapon
  // building and the war, so the weapon service answers it (AmmoManager::isLocked).
  bool isEquiped = false;

  // AmmoWeaponType: the display kind of a weapon.
  enum class WeaponShowType : std::int32_t { HEAL = 0, LASER = 1, MISSILE = 2, CONTROL = 3, END = 10 };

  // Fills weaponArgs. Throws std::invalid_argument for more than four numbers or a
  // piece that is no number, which keeps the row out of its table.
  void init() override { InitWeapons(); }
  void InitWeapons();
  // The first of the four values above 0, END when none is.
  WeaponShowType GetWeaponShowType() const;
  // Seconds per unit now: buildTime over (1 + the weapon production buffs), cut toward zero.
  std::int32_t GetBuildTime() const;

  std::int32_t CarryCount() const { return carryLimit; }
  // What a slot shows: the smaller of the carry limit and the stock.
  std::int32_t CurCarryCount() const { return Count < carryLimit ? Count : carryLimit; }

  static const plat::refl::Fields<Ammo>& fields() {
    static const plat::refl::Fields<Ammo> f = plat::refl::Fields<Ammo>(std::string(kClassName))
                                                  .base<Sample>()
                                                  .field("type", &Ammo::type)
                                                  .field("weaponSid", &Ammo::weaponSid)
                                                  .field("targetType", &Ammo::targetType)
                                                  .field("name", &Ammo::name)
                                                  .field("info", &Ammo::info)
                                                  .field("level", &Ammo::level)
                                                  .field("buildIconPath", &Ammo::buildIconPath)
                                                  .field("useMetal", &Ammo::useMetal)
                                                  .field("carryLimit", &Ammo::carryLimit)
                                                  .field("needLevel", &Ammo::needLevel)
                                                  .field("useCrystal", &Ammo::useCrystal)
                                                  .field("buildTime", &Ammo::buildTime)
                                                  .field("speed", &Ammo::speed)
                                                  .field("useCD", &Ammo::useCD)
                                                  .field("weaponDps", &Ammo::weaponDps)
                                                  .field("sortId", &Ammo::sortId);
    return f;
  }
};

// What a player buff acts on: the `type` of its row.
struct BuffNormalType {
  static constexpr std::int32_t CRYSTAL_PRODUCTION_ADD_NOR = 9, METAL_PRODUCTION_ADD_NOR = 10,
                                BLD_UP_SPEEDUP_CORPS = 18, COLONIZESTATION_UP_SPEEDUP_CORPS = 19,
                                TURRET_UP_SPEEDUP_CORPS = 20, SHIP_PRODUTION_ADD_CORPS = 21,
                                WEAPON_UP_SPEEDUP_CORPS = 22, CRYSTAL_PRODUCTION_ADD_CORPS = 23,
                                METAL_PRODUCTION_ADD_CORPS = 24;
};

class Buff : public Row<Buff> {
 public:
  static constexpr std::string_view kClassName = "Buff";

  // Values of the row's `ton`: a normal buff and a corps tech's.
  static constexpr std::int32_t BuffType_Normal = 1, BuffType_CorpsTech = 2;

  std::string icon;  // the sprite among the status bar's buff icons
  // The share of the effect, 0.25 for 25 %.
  float percent = 0.0f;
  std::int32_t cost = 0;
  // The coin price of more time.
  std::int32_t costCoin = 0;
  // Localisation key of the description.
  std::string tip;
  // Row id of the item that starts the buff.
  std::int16_t gearSid = 0;
  std::int32_t ton = 0;
  // What the buff acts on (BuffNormalType).
  std::int32_t type = 0;
  static const plat::refl::Fields<Buff>& fields() {
    static const plat::refl::Fields<Buff> f = plat::refl::Fields<Buff>(std::string(kClassName))
                                                  .base<Sample>()
                                                  .field("icon", &Buff::icon)
                                                  .field("percent", &Buff::percent)
                                                  .field("cost", &Buff::cost)
                                                  .field("costCoin", &Buff::costCoin)
                                                  .field("tip", &Buff::tip)
                                                  .field("gearSid", &Buff::gearSid)
                                                  .field("ton", &Buff::ton)
                                                  .field("type", &Buff::type);
    return f;
  }
};

// Ship positions inside one formation: row sid places sid ships (1 to 9).
class FormationShipPoint : public Row<FormationShipPoint> {
 public:
  static constexpr std::string_view kClassName = "FormationShipPoint";

  std::string pos1, pos2, pos3, pos4, pos5, pos6, pos7, pos8, pos9;
  // The parsed positions, filled on the first GetPos.
  std::vector<plat::Vector3> posList;

  // The position at index, or (0, 0, 0) past the list. An empty or malformed text is
  // skipped silently, so the positions after it move up.
  plat::Vector3 GetPos(std::int32_t index);
  // Appends the position when the text is exactly three comma-separated numbers.
  void GetVector3(const std::string& text);

  static const plat::refl::Fields<FormationShipPoint>& fields() {
    static const plat::refl::Fields<FormationShipPoint> f = plat::refl::Fields<FormationShipPoint>(std::string(kClassName))
                                                                .base<Sample>()
                                                                .field("pos1", &FormationShipPoint::pos1)
                                                                .field("pos2", &FormationShipPoint::pos2)
                                                                .field("pos3", &FormationShipPoint::pos3)
                                                                .field("pos4", &FormationShipPoint::pos4)
                                                                .field("pos5", &FormationShipPoint::pos5)
                                                                .field("pos6", &FormationShipPoint::pos6)
                                                                .field("pos7", &FormationShipPoint::pos7)
                                                                .field("pos8", &FormationShipPoint::pos8)
                                                                .field("pos9", &FormationShipPoint::pos9);
    return f;
  }
};

// The six slot positions of a formation type on one battle side.
class FormationList : public Row<FormationList> {
 public:
  static constexpr std::string_view kClassName = "FormationList";

  std::uint8_t type = 0;
  std::string icon;
  bool isAttacker = false;
  std::string formation_1, formation_2, formation_3, formation_4, formation_5, formation_6;

  // Slot n's position. A text that is not three comma-separated numbers logs the row
  // id and gives (0, 0, 0); a slot at (0, 0, 0) is parsed again on every use.
  plat::Vector3 Formation1() { return slot(0); }
  plat::Vector3 Formation2() { return slot(1); }
  plat::Vector3 Formation3() { return slot(2); }
  plat::Vector3 Formation4() { return slot(3); }
  plat::Vector3 Formation5() { return slot(4); }
  plat::Vector3 Formation6() { return slot(5); }
  // Slots 1 to 6, built on first use and kept.
  const std::array<plat::Vector3, 6>& Formations();

  static const plat::refl::Fields<FormationList>& fields() {
    static const plat::refl::Fields<FormationList> f = plat::refl::Fields<FormationList>(std::string(kClassName))
                                                           .base<Sample>()
                                                           .field("type", &FormationList::type)
                                                           .field("icon", &FormationList::icon)
                                                           .field("isAttacker", &FormationList::isAttacker)
                                                           .field("formation_1", &FormationList::formation_1, {.xml = "formation1"})
                                                           .field("formation_2", &FormationList::formation_2, {.xml = "formation2"})
                                                           .field("formation_3", &FormationList::formation_3, {.xml = "formation3"})
                                                           .field("formation_4", &FormationList::formation_4, {.xml = "formation4"})
                                                           .field("formation_5", &FormationList::formation_5, {.xml = "formation5"})
                                                           .field("formation_6", &FormationList::formation_6, {.xml = "formation6"});
    return f;
  }

 private:
  plat::Vector3 slot(int n);

  std::array<plat::Vector3, 6> cached_{};
  std::optional<std::array<plat::Vector3, 6>> all_;
};
