#pragma once
// Configuration rows of the fighting units: `Fightable` (life, armour, side),
// `Attacker` (weapons, ranges, speeds) and `Ship` with the turret, guard,
// refinery and corps kinds derived from it. A row of a table is shared and
// never edited; a copy from getInstance or Clone belongs to its taker.
//
// The wire readers (fightBytesRead, bytesRead, flagShipBytesRead,
// protoByteRead) are templates over the buffer and message classes, defined in
// core/tables/rows/UnitReaders.h, so that core needs nothing of the network
// layer; include that header where a ship is read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/RowText.h"
#include "core/tables/Sample.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/CorpsShipTimers.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Weapon.h"
#include "core/timer/TimeEvent.h"
#include "core/timer/UnsharedTimer.h"
#include "platform/math/Vector3.h"

// The side a unit fights on; defined with the fight behaviour.
enum class BattleCamp : std::int32_t;

// Seconds under the player's active buffs of that type: seconds / (1 + their percent
// sum) in single precision, truncated; the seconds unchanged for a sum at or below -1.
std::int32_t BuffedSeconds(std::int32_t seconds, std::int32_t buffType);

// Weapon kinds a unit is shown with.
enum class ShipWeaponType : std::int32_t { CANNON = 0, LASER = 1, MISSILE = 2, END = 3 };
// Armour kinds a unit is shown with (its armorType).
enum class ShipDefendType : std::int32_t { SHIELD = 1, ARMOR = 2, STRUCTURE = 3 };

class Attacker;
class Ship;

class Fightable : public Row<Fightable> {
 public:
  static constexpr std::string_view kClassName = "Fightable";

  std::int8_t armorType = 0;
  // The three armour divisors, comma separated (initArmor of Ship).
  RowText armorValue;
  RowText destroyEffect;
  RowText destroySound;
  std::int32_t level = 1;
  // The full life.
  float life = 0.0f;
  // Divisors of incoming damage by attack type: cannon, laser, missile.
  std::array<float, 3> armorArgs{};
  BattleCamp camp{};
  // The unit's death has been reported.
  bool haveSendDie = false;

  float CurrentLife() const { return currentLife_; }
  // Clamped to 0 ... life; OnLifeChange runs with the new value when it changes and
  // does not end exactly at full life.
  void setCurrentLife(float value);

  virtual void OnLifeChange(float newLife);
  // This row as an attacker or a ship, or null: what dynamic_cast finds, at the price of
  // a virtual call (units ask for their speeds and ranges several times a step).
  virtual Attacker* AsAttacker() { return nullptr; }
  virtual Ship* AsShip() { return nullptr; }
  // A record at exactly 0 life gets its full life back; the death mark is cleared always.
  virtual void ResetLife();

  bool IsAlive() const { return !haveSendDie; }
  bool IsDead() const { return currentLife_ <= 0.0f || haveSendDie; }
  bool IsFullHP() const { return currentLife_ >= life; }
  // Current life / full life; 0 without a positive full life.
  float GetLifePercent() const { return life > 0.0f ? currentLife_ / life : 0.0f; }
  bool IsLifeGreaterThan(float fraction) const { return currentLife_ > life * fraction; }
  bool IsLifeLessThan(float fraction) const { return currentLife_ < life * fraction; }

  static const plat::refl::Fields<Fightable>& fields();

 private:
  float currentLife_ = 0.0f;
};

class Attacker : public Row<Attacker, Fightable> {
 public:
  static constexpr std::string_view kClassName = "Attacker";

  std::int16_t count = 0;
  // Weapon row ids, comma separated.
  RowText weapon;
  // Up to three integers, one per weapon kind (cannon, laser, missile).
  RowText weaponDps;
  std::vector<std::shared_ptr<Weapon>> weapons;
  std::array<std::int32_t, 3> weaponArgs{};
  // A flagship repair timer sent with the battle stats, or none.
  std::shared_ptr<TimeEvent> repairEvent;
  float speedAdd = 0.0f;
  float lockSpeedAdd = 0.0f;
  float weaponCD = 0.0f;
  float energy = 100.0f;
  float mpReload = 2.0f;
  float lockSpeed = 1.0f;
  float range = 10.0f;
  float rangeMin = 0.0f;
  float alert = 10.0f;
  float speed = 10.0f;

  Attacker* AsAttacker() override { return this; }

  float Speed() const { return speed + speedAdd; }
  float LockSpeed() const { return 2.0f * lockSpeed + lockSpeedAdd; }

  // Builds weapons and weaponArgs from the texts. Throws std::invalid_argument for a
  // weaponDps of more than three numbers or a piece that is no integer; weapon ids that
  // do not parse or name no row are skipped.
  void initWeapons();
  ShipWeaponType GetWeaponShowType() const;

  static const plat::refl::Fields<Attacker>& fields();
};

// A row of the ship table: one ship type at one level, and as a copy an owned stack or
// a ship in battle.
class Ship : public Row<Ship, Attacker> {
 public:
  static constexpr std::string_view kClassName = "Ship";

  Ship() = default;
  // Every copy (Clone and getInstance included, also of the derived kinds) owns its
  // armour divisors, weapon copies and equipment copies; the effect rows and the next
  // level stay shared; the self attribute cache starts anew.
  Ship(const Ship& other);
  // Weapons and items this ship alone holds are written over with the other's where
  // they fit (same place, same class) rather than cloned again.
  Ship& operator=(const Ship& other);
  // This ship made a copy of the row (CopyOver).
  void AssignCopy(const Ship& row) { *this = row; }
  Ship* AsShip() override { return this; }

  enum Kind : std::int32_t {
    KIND_NORMAL = 1,
    KIND_FLAG = 2,
    KIND_TURRET = 3,
    KIND_COLONIAL = 4,
    KIND_CORPSHIP = 5,
    KIND_FLIVVER = 6,
    KIND_MOSQUITO = 7,
    KIND_RESTRICETED = 8,
  };

  std::int8_t type = 0;
  std::int32_t kind = 0;
  RowText tips;
  std::int32_t needMetal = 0;
  std::int32_t needCrystal = 0;
  std::int32_t dps = 0;
  std::int32_t needLevel = 0;
  std::int32_t needPop = 0;
  std::int32_t needCorpsCoin = 0;
  std::int32_t needCorpsCrystal = 0;
  std::int32_t tons = 0;
  // 1 small ship, 2 heavy ship.
  std::int32_t produceType = 0;
  float jumpCD = 0.0f;
  RowText techList;
  RowText jumpSound;
  RowText displayPah;
  RowText shipYardShowPath;
  std::int32_t sortid = 0;
  bool isLocked = false;
  bool mapIsLocked = false;
  std::int32_t bindBldType = 0;
  RowText blueprintEffectPath;
  std::int32_t buildTime = 0;
  // Battle effect row ids, comma separated: the ship's battle buffs.
  RowText buff;
  // Battle effect row ids, comma separated: the ship's own attributes.
  RowText attr;
  std::int16_t nextSid = 0;
  std::int32_t AIType = 1;
  bool lockTarget = false;
  std::int32_t exp = 1;
  RowText StarShipAmmoAmountString;
  // Equipment row ids, comma separated; the third is the default modification.
  RowText equipments;
  bool canAddMap = true;
  std::uint8_t equipLevel = 0;
  std::shared_ptr<Blueprint> EquipedBPData;

  std::int16_t Count() const { return count; }
  // A negative count is stored as 0.
  void Count(std::int16_t value) { count = value < 0 ? std::int16_t{0} : value; }
  std::uint8_t modelLevel() const { return modelLevel_; }
  // 0 keeps the stage.
  void modelLevel(std::uint8_t stage) {
    if (stage != 0) modelLevel_ = stage;
  }
  std::string buildIconPath() const;
  void buildIconPath(std::string path) { buildIconPath_ = std::move(path); }
  // The path as stored, without the model level.
  const std::string& storedBuildIconPath() const { return buildIconPath_; }

  // The row of nextSid, cached; none at the top level or when it is no ship row.
  virtual std::shared_ptr<const Ship> NextLevel() const;
  // The fitted equipment, created empty on first use.
  std::vector<std::shared_ptr<Equipment>>& Equips();
  // Drops the first fitted item of the same uniqueType, then appends the item.
  void ChangeEquipment(std::shared_ptr<Equipment> item);
  // Takes over the older record's equipment list (the same list), stage and count.
  void OnShipUpgrade(const Ship* older);

  // Fitted items and blueprints let go by ships being rewritten, for a read to write
  // over in place of fresh copies (each used only when nobody else holds it).
  struct SpareParts {
    std::vector<std::shared_ptr<Equipment>> pieces;
    std::vector<std::shared_ptr<Blueprint>> blueprints;
    void clear() {
      pieces.clear();
      blueprints.clear();
    }
  };
  // Moves the fitted items (when the list is this ship's alone) and the blueprint
  // into the spares: the ship is left without them.
  void PartsInto(SpareParts& spares);

  float CurrentEnergy() const { return currentEnergy_; }
  // Clamped to 0 ... energy; broadcasts E_flagShipMpChange (current, energy).
  void CurrentEnergy(float value);

  std::int32_t NeedMetal() const;
  // buildTime under the player's ship buffs (type 21).
  virtual std::int32_t BuildTime() const;
  float AttackWithEquipts();
  float LifeWithEquipts();
  float GetShowAttribute(EquipAtrType type);
  float GetEquipAndBlueMapAdd(float base, EquipAtrType type);
  float GetBaseEquipAddValueByType(std::int32_t type) const;
  std::int16_t ModificationEquipmentSid() const;
  std::shared_ptr<Equipment> GetModificationEquip();
  std::int32_t GetEquipLevel() const;
  std::int32_t GetUpgradePoint() const;
  std::int32_t GetExp() const;

  static std::string getWeaponIcon(std::int32_t index);
  std::string getArmorIcon() const;

  // The shared effect rows named by buff, built once.
  const std::vector<std::shared_ptr<BattleEffect>>& battleBuff();
  // Copies of the ship's own attribute effects (blueprint skill, then attr), built once.
  const std::vector<std::shared_ptr<BattleEffect>>& SelfAttribs();
  const std::vector<std::int32_t>& StarShipAmmoAmount();

  // One line of the upgrade panel.
  struct UpgradeLine {
    std::string icon;
    std::string name;
    float percent = 0.0f;
    float nextPercent = 0.0f;
    std::int32_t value = 0;
    std::int32_t offset = 0;
    EquipAtrType attribute = EquipAtrType::NONE;
    // A fractional gain (a turret's attack range), shown in place of offset when set.
    float rangeOffset = 0.0f;
  };
  virtual std::vector<UpgradeLine> ShipUpgradeRewards();

  // Upgrade preconditions.
  enum class UpgradeError : std::int32_t {
    NONE = 0,
    CRYSTAL = 1,
    SCV = 5,
    ISMAX = 9,
    TURRETFACTORY_LEVEL = 10,
  };
  struct UpgradeRequirement {
    UpgradeError error = UpgradeError::NONE;
    std::int32_t value = 0;
    bool met = false;
  };
  std::vector<UpgradeRequirement> GetUpgradeDetail();
  virtual std::vector<UpgradeRequirement> CanUpgradeWithDetail();
  virtual UpgradeError CanUpgrade();
  virtual UpgradeRequirement CanUpgradWithOne();
  virtual UpgradeError GuardUpgradeLimit(std::vector<UpgradeRequirement>* list, bool withMet);
  virtual int CompareTo(const Ship& other) const { return sid < other.sid ? -1 : 1; }
  using Sample::CompareTo;

  void OnLifeChange(float newLife) override;
  void ResetLife() override;
  // Current life full (unless a map war keeps a damaged one), armour, weapons.
  void init() override;
  // Three divisors from armorValue. Throws std::invalid_argument for more than three
  // numbers or a piece that is no number.
  void initArmor();

  // Wire readers (core/tables/rows/UnitReaders.h).
  // The battle stats. None, with the whole record consumed, on an unknown weapon
  // (logged "weapon sid err:") or a value that is not a finite number.
  template <class Buffer>
  Ship* fightBytesRead(Buffer& buffer, bool currentLife);
  // An owned stack: count, stage, equipment, blueprint; the items and the blueprint
  // written over spares where there are any.
  template <class Buffer>
  Ship& bytesRead(Buffer& buffer, SpareParts* spares = nullptr);
  template <class Buffer>
  Ship& flagShipBytesRead(Buffer& buffer);
  template <class ShipMessage>
  Ship& protoByteRead(const ShipMessage& message);
  // The blueprint of an owned-stack record (its presence flag, then the record): a copy
  // of its row, marked equipped and, with addToOwned, filed among the owned ones. None
  // when absent or unknown (an unknown one is logged and read past).
  template <class Buffer>
  std::shared_ptr<Blueprint> BlueMapBytesRead(Buffer& buffer, bool addToOwned, std::shared_ptr<Blueprint> spare = nullptr);
  // The same from the message's blueprint, when present.
  template <class BlueprintMessage>
  std::shared_ptr<Blueprint> BlueMapProtoByteRead(const BlueprintMessage& message, bool present);

  static const plat::refl::Fields<Ship>& fields();

 private:
  template <class Buffer>
  void readRepair(Buffer& buffer);
  int commonUpgradeChecks(std::vector<UpgradeRequirement>* list, bool withMet, UpgradeRequirement* failed);
  std::vector<std::shared_ptr<Equipment>>& sortedEquips();

  std::uint8_t modelLevel_ = 1;
  RowText buildIconPath_;
  float currentEnergy_ = 0.0f;
  std::shared_ptr<std::vector<std::shared_ptr<Equipment>>> equips_;
  mutable std::shared_ptr<const Ship> nextLevel_;
  mutable bool nextLevelLooked_ = false;
  std::shared_ptr<std::vector<std::shared_ptr<BattleEffect>>> mbattlebuff_;
  std::shared_ptr<std::vector<std::shared_ptr<BattleEffect>>> mAttribs_;
  std::shared_ptr<std::vector<std::int32_t>> m_StarShipAmmoAmount_;
};

class RefineShip : public Row<RefineShip, Ship> {
 public:
  static constexpr std::string_view kClassName = "RefineShip";

  std::int32_t proResource = 0;
  // Points a dredger restores per repair hit; the battle record overwrites it.
  std::int16_t repairValue = 0;
  std::int32_t needResource = 0;
  // Owned state: the instance id from the record.
  std::int32_t uid = 0;
  static const plat::refl::Fields<RefineShip>& fields() {
    static const plat::refl::Fields<RefineShip> f =
        plat::refl::Fields<RefineShip>(std::string(kClassName)).base<Ship>()
        .field("proResource", &RefineShip::proResource)
        .field("repairValue", &RefineShip::repairValue)
        .field("needResource", &RefineShip::needResource);
    return f;
  }
};

// A turret: one level of one turret type as a row, and as a copy an owned turret.
class Fort : public Row<Fort, Ship> {
 public:
  static constexpr std::string_view kClassName = "Fort";

  // Display order in lists, ascending.
  std::int32_t sortId = 0;
  std::int32_t fixCrystal = 0;
  // Returned when the turret is decomposed.
  std::int32_t destroyCrystal = 0;
  std::int32_t totalexp = 0;
  // Owned state: the instance id, the station slot (-1 while idle), the station
  // holding it (0 while idle) and the warehouse's new mark.
  std::int32_t uid = 0;
  std::int8_t index = -1;
  // The turret is damaged and shown inactive.
  bool isDamage = false;
  std::int32_t colonizeUid = 0;
  bool isNew = false;

  // The shared row of nextSid of the turret table, cached; none at the top level.
  std::shared_ptr<const Ship> NextLevel() const override;
  std::shared_ptr<const Fort> NextFort() const;
  bool IsMax() const { return nextSid == 0 || !NextFort(); }
  // Seconds to produce this row under the player's buffs of type 20.
  std::int32_t BuildTime() const override;
  // Seconds to upgrade to the next level under the same buffs; 0 at the top level.
  std::int32_t GetLevelUpTime() const;
  // needCrystal of the next level, 0 at the top level.
  std::int32_t GetLevelUpCrystal() const;
  // The unit's gains plus the attack-range gain of the next level, when it is longer.
  std::vector<UpgradeLine> ShipUpgradeRewards() override;

  // Wire readers (core/tables/rows/UnitReaders.h).
  // The owned-unit record: int32 uid, int8 slot, bool damaged.
  template <class Buffer>
  Fort& bytesRead(Buffer& buffer);
  // The battle form: int32 uid, int8 slot, then the battle stats in current-life mode;
  // none as for the ship's form.
  template <class Buffer>
  Fort* fightBytesRead(Buffer& buffer);
  using Ship::fightBytesRead;
  // The gains message: sid narrowed to 16 bits, uid, slot narrowed to 8 bits, damaged.
  template <class FortMessage>
  Fort& protoByteRead(const FortMessage& message);

  static const plat::refl::Fields<Fort>& fields() {
    static const plat::refl::Fields<Fort> f = plat::refl::Fields<Fort>(std::string(kClassName))
                                                  .base<Ship>()
                                                  .field("sortId", &Fort::sortId)
                                                  .field("fixCrystal", &Fort::fixCrystal)
                                                  .field("destroyCrystal", &Fort::destroyCrystal)
                                                  .field("totalexp", &Fort::totalexp);
    return f;
  }

 private:
  mutable std::shared_ptr<const Fort> nextFort_;
  mutable bool nextFortLooked_ = false;
};

// A guard satellite: one level of one guard type as a row, and as a copy an owned guard.
class GuardSatellite : public Row<GuardSatellite, Ship> {
 public:
  static constexpr std::string_view kClassName = "GuardSatellite";

  GuardSatellite() = default;

  // Battle-effect row ids of the guard's skills, comma separated.
  std::string effectSids;
  float effectRanges = 0.0f;
  std::string skillTip1, skillTip2, tip2;
  std::int32_t sortId = 0;
  std::int32_t fixCrystal = 0;
  std::int32_t destroyCrystal = 0;
  std::int32_t totalexp = 0;
  // Owned state: the instance id, the station it stands at (0 while idle), the
  // damage flag and the new mark.
  std::int32_t uid = 0;
  std::int32_t colonizeUid = 0;
  bool isDamage = false;
  bool isNew = false;
  // Where it stands relative to its station ((0, 0, 0) while not placed).
  float positionX = 0.0f, positionY = 0.0f, positionZ = 0.0f;
  plat::Vector3 position() const { return {positionX, positionY, positionZ}; }
  void position(const plat::Vector3& p) {
    positionX = p.x;
    positionY = p.y;
    positionZ = p.z;
  }

  // A private copy of the row of nextSid, cached; none when the table lacks it.
  std::shared_ptr<GuardSatellite> NextGuard() const;
  std::shared_ptr<const Ship> NextLevel() const override { return NextGuard(); }
  bool IsMax() const { return nextSid == 0 || !NextGuard(); }
  std::int32_t BuildTime() const override;
  // 0 at the top level.
  std::int32_t GetLevelUpTime() const;

  // The guard's skills: from effectSids when it names any (built once into the list
  // that the row and all its copies share), else the row's battle buffs.
  const std::vector<std::shared_ptr<BattleEffect>>& BattleEffects();
  // Appends a copy of each battle-effect row named by effectSids to the shared list;
  // a piece naming no row is logged "Error BattleEffect sid:<piece>" and left out.
  const std::vector<std::shared_ptr<BattleEffect>>& GetBattleEffects();

  // Wire readers (core/tables/rows/UnitReaders.h).
  // The owned-unit record: int32 uid, three float32 position, bool damaged.
  template <class Buffer>
  GuardSatellite& bytesRead(Buffer& buffer);
  template <class GuardMessage>
  GuardSatellite& protoByteRead(const GuardMessage& message);

  static const plat::refl::Fields<GuardSatellite>& fields() {
    static const plat::refl::Fields<GuardSatellite> f = plat::refl::Fields<GuardSatellite>(std::string(kClassName))
                                                            .base<Ship>()
                                                            .field("effectSids", &GuardSatellite::effectSids)
                                                            .field("effectRanges", &GuardSatellite::effectRanges)
                                                            .field("skillTip1", &GuardSatellite::skillTip1)
                                                            .field("skillTip2", &GuardSatellite::skillTip2)
                                                            .field("tip2", &GuardSatellite::tip2)
                                                            .field("sortId", &GuardSatellite::sortId)
                                                            .field("fixCrystal", &GuardSatellite::fixCrystal)
                                                            .field("destroyCrystal", &GuardSatellite::destroyCrystal)
                                                            .field("totalexp", &GuardSatellite::totalexp);
    return f;
  }

 private:
  std::shared_ptr<std::vector<std::shared_ptr<BattleEffect>>> skills_ =
      std::make_shared<std::vector<std::shared_ptr<BattleEffect>>>();
  mutable std::shared_ptr<GuardSatellite> nextGuard_;
  mutable bool nextGuardLooked_ = false;
};

// A corps colony ship ("sample.corpsship.xml", merged into the ship table): the stock
// entry of its type, whose count the corps owns, or a copy of it queued for production.
// A copy has no production timer of its own until it reads one.
class CorpsShip : public Row<CorpsShip, Ship> {
 public:
  static constexpr std::string_view kClassName = "CorpsShip";
  enum CorpsShipState : std::int32_t { NONE = 0, HOME = 1, SLGMAP = 2 };

  // When the ship entered the production queue, as the server sends it.
  std::int32_t enterTime = 0;
  CorpsShipState state = NONE;
  std::int32_t speedUpTime = 0;

  const std::shared_ptr<CorpsColonProduceEvent>& ProduceEvent() const { return produceEvent.timer; }
  // Takes the production timer off the timer service and replaces it (none: no timer).
  void ProduceEvent(std::shared_ptr<CorpsColonProduceEvent> timer);
  // The queue entry after its ship type: int32 enter time, then a production timer,
  // which starts at once; the replaced timer is taken off the timer service.
  template <class Buffer>
  CorpsShip& bytesReadProduce(Buffer& buffer);
  // Seconds left of the production timer; 0 without one.
  float RemainSeconds() const;

 private:
  UnsharedTimer<CorpsColonProduceEvent> produceEvent;
};
