#pragma once
// Configuration rows: research rows: ship, ammunition, flagship and corps techs,
// one row per level, chained by the next level's row id.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/tables/Sample.h"
#include "core/timer/UnsharedTimer.h"

class Tech : public Row<Tech> {
 public:
  static constexpr std::string_view kClassName = "Tech";
  enum TechKind : std::int8_t { SHIP = 1, MISSILE = 2, STAR_SHIP = 3, CORP = 4, CORP_SHIP = 5, SLG = 6 };

  std::string icon;
  std::int8_t kind = 0;
  std::string des = "tech_info";
  // The tech's line within its kind; owned techs are keyed by it.
  std::uint8_t type = 0;
  std::int8_t needBuildingLevel = 0;
  std::int8_t level = 0;
  // 0 at the top level.
  std::int16_t nextLevelSid = 0;
  std::int32_t levelUpMetal = 0;
  float levelUpTime = 0.0f;
  std::string atr1, atr2, atr3, atr4, atr5, atr6;
  // Cache of the next level's shared row.
  std::shared_ptr<const Tech> m_nextTech;

  static const plat::refl::Fields<Tech>& fields() {
    static const plat::refl::Fields<Tech> f = plat::refl::Fields<Tech>(std::string(kClassName))
                                                  .base<Sample>()
                                                  .field("icon", &Tech::icon)
                                                  .field("kind", &Tech::kind)
                                                  .field("des", &Tech::des)
                                                  .field("type", &Tech::type)
                                                  .field("needBuildingLevel", &Tech::needBuildingLevel)
                                                  .field("level", &Tech::level)
                                                  .field("nextLevelSid", &Tech::nextLevelSid)
                                                  .field("levelUpMetal", &Tech::levelUpMetal)
                                                  .field("levelUpTime", &Tech::levelUpTime)
                                                  .field("atr1", &Tech::atr1)
                                                  .field("atr2", &Tech::atr2)
                                                  .field("atr3", &Tech::atr3)
                                                  .field("atr4", &Tech::atr4)
                                                  .field("atr5", &Tech::atr5)
                                                  .field("atr6", &Tech::atr6);
    return f;
  }
};

class TimeEvent;

// One level of a corps tech ("sample.corpstech.xml"). A copy starts without a buff
// timer.
class CorpsTech : public Row<CorpsTech, Tech> {
 public:
  static constexpr std::string_view kClassName = "CorpsTech";
  // The tech whose effect value is the stock cap.
  static constexpr std::uint8_t kStockCapType = 19;

  // Corps stock the next level needs.
  std::int32_t levelUpStone = 0;
  std::int32_t levelUpNeedCoin = 0;
  float increaseVal = 0.0f;
  // The personal buff this tech grants (tech 17: the map-cell row whose resource is the
  // corps fortress cost).
  std::int16_t targetSid = 0;
  std::int32_t buffTime = 0;
  std::int32_t needContribution = 0;
  // Seconds left of the local player's buff as last sent; 0 or less is none.
  std::int32_t lastedTime = 0;
  std::string mark;
  float increasePer = 0.0f;
  std::int32_t needCorpsLevel = 0;
  std::int32_t levelUpNeedExp = 0;
  std::int32_t currentExp = 0;
  std::uint8_t baseLevel = 0;
  std::uint8_t width = 0;
  std::int16_t height = 0;

  // The personal buff timer, made on first use.
  const std::shared_ptr<TimeEvent>& TechBuffEvevt();
  // Restarts the buff timer with the buff id of the tech's row and the seconds as both
  // the remaining and the total time; the previous run is taken off the timer service.
  void WriteBuffTime(std::int32_t seconds);

  static const plat::refl::Fields<CorpsTech>& fields();

 private:
  UnsharedTimer<TimeEvent> techBuffEvevt;
};

class ShipTech : public Row<ShipTech, Tech> {
 public:
  static constexpr std::string_view kClassName = "ShipTech";

  // The ship row the tech belongs to.
  std::int16_t shipSid = 0;
  static const plat::refl::Fields<ShipTech>& fields() {
    static const plat::refl::Fields<ShipTech> f =
        plat::refl::Fields<ShipTech>(std::string(kClassName)).base<Tech>().field("shipSid", &ShipTech::shipSid);
    return f;
  }
};

// One level of a tactical weapon's tech line; `type` is the weapon type it improves.
class AmmoTech : public Row<AmmoTech, Tech> {
 public:
  static constexpr std::string_view kClassName = "AmmoTech";

  std::int16_t maxLevel = 0;
  // Crystal paid to reach this row's level (the metal is levelUpMetal).
  std::int32_t levelUpCrystal = 0;
  // Experience value of reaching this level.
  std::int32_t exp = 0;
  // Comma-separated icons, one per improvement of reaching this level (des holds the keys).
  std::string unLockIcons;
  // The tech's icon; "Icon_ammo_02" stands in when empty.
  std::string buildIconPath;

  // The next level's row, none at the top or when nextLevelSid names no weapon tech
  // (looked up again on the next call).
  std::shared_ptr<const AmmoTech> NextLevel() const;
  // The top level: level at maxLevel, or no next row.
  bool IsTopLevel() const { return level >= maxLevel || !NextLevel(); }
  // The next row's exp, crystal price, metal price and weapon factory level; 0 without one.
  std::int32_t GetExp() const;
  std::int32_t GetLevelUpCrystal() const;
  std::int32_t GetLevelUpMetal() const;
  std::int32_t GetBuildLevelLimit() const;

  static const plat::refl::Fields<AmmoTech>& fields() {
    static const plat::refl::Fields<AmmoTech> f = plat::refl::Fields<AmmoTech>(std::string(kClassName))
                                                      .base<Tech>()
                                                      .field("maxLevel", &AmmoTech::maxLevel)
                                                      .field("levelUpCrystal", &AmmoTech::levelUpCrystal)
                                                      .field("exp", &AmmoTech::exp)
                                                      .field("unLockIcons", &AmmoTech::unLockIcons)
                                                      .field("buildIconPath", &AmmoTech::buildIconPath);
    return f;
  }

 private:
  mutable std::shared_ptr<const AmmoTech> next_;
};

class FlagShipTech : public Row<FlagShipTech, Tech> {
 public:
  static constexpr std::string_view kClassName = "FlagShipTech";

  std::int16_t shipSid = 0;
  static const plat::refl::Fields<FlagShipTech>& fields() {
    static const plat::refl::Fields<FlagShipTech> f =
        plat::refl::Fields<FlagShipTech>(std::string(kClassName)).base<Tech>().field("shipSid", &FlagShipTech::shipSid);
    return f;
  }
};
