/*
 * Holds the ship row's behaviour: deep copying that reuses storage, equipment and blueprint
 * bonuses, battle effects, and the checks before an upgrade. Values derived from text columns or
 * other tables are looked up on first use and then kept, so the row tables must be loaded before
 * the first such call. Equipment sits in a list that two ships may share after an upgrade, and
 * copying and recycling therefore test who holds it before they touch it. The upgrade questions
 * run through two common checks, which either collect requirements in a list or stop at the first
 * failure.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/tables/CompareFirst.h"
#include "core/tables/RowFields.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/NumberList.h"
#include "core/tables/rows/UnitServices.h"
#include "core/tables/rows/Units.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/ui/Localization.h"

namespace {

// The row ids of a comma-separated text; pieces that are no 16-bit number are left out.
std::vector<std::int16_t> rowIds(const std::string& text) {
  std::vector<std::int16_t> ids;
  if (text.empty()) return ids;
  // Order is kept and a bad piece does not end the read: "12,x,7" gives 12 and 7.
  for (const std::string& piece : plat::text::Split(text, U',')) {
    if (auto id = plat::text::TryParse<std::int16_t>(piece)) ids.push_back(*id);
  }
  return ids;
}

// a / b, 0 for a divisor at or below 0.
float ratio(float a, float b) { return b > 0.0f ? a / b : 0.0f; }

// The first weapon's configured attack, or the row's dps when there is no weapon in the first
// place.
float baseAttack(const Ship& ship) {
  return ship.weapons.empty() || !ship.weapons.front() ? float(ship.dps) : ship.weapons.front()->configAtk();
}

// A ship's weapons moved out of its list by place, the usual few on the stack, so that
// the list's storage serves the next contents.
class HeldWeapons {
 public:
  // Moving the items out leaves null entries but keeps the list's size and capacity. The first
  // four go to the array and the others to the vector, which allocates nothing while it is empty.
  explicit HeldWeapons(std::vector<std::shared_ptr<Weapon>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i < first_.size()) {
        first_[i] = std::move(list[i]);
      } else {
        rest_.push_back(std::move(list[i]));
      }
    }
  }
  // The weapon held from place i, or none.
  std::shared_ptr<Weapon> take(std::size_t i) {
    // Places from 4 on are counted from the start of `rest_`: place 5 is `rest_[1]`. Each weapon
    // can be taken once; a second take of the same place gives null, as does a place beyond the
    // end.
    if (i < first_.size()) return std::move(first_[i]);
    i -= first_.size();
    return i < rest_.size() ? std::move(rest_[i]) : nullptr;
  }

 private:
  std::array<std::shared_ptr<Weapon>, 4> first_;
  std::vector<std::shared_ptr<Weapon>> rest_;
};

// `into` made a copy of `from`, item by item: an item of `into` at the same place is
// written over where CopyOver allows, else the item is cloned. Null items are left out.
template <class T>
void copyListOver(const std::vector<std::shared_ptr<T>>& from, std::vector<std::shared_ptr<T>>& into) {
  std::size_t n = 0;
  for (const auto& item : from) {
    if (!item) continue;
    // `n` counts the items written so far, so nulls in `from` leave no gaps: {A, null, B} fills
    // places 0 and 1. The old item is moved out first, so that this list does not count as another
    // holder of it.
    std::shared_ptr<T> spare = n < into.size() ? std::move(into[n]) : nullptr;
    std::shared_ptr<T> copy = CopyOver<T>(*item, std::move(spare));
    if (n < into.size()) {
      into[n] = std::move(copy);
    } else {
      into.push_back(std::move(copy));
    }
    ++n;
  }
  // Drops what is left of a formerly longer list.
  into.resize(n);
}

}  // namespace

// The assignment does the deep copying, so both ways to copy follow one list of members. A member
// added to the class must be added there too, or copies keep its default value.
Ship::Ship(const Ship& other) : Row<Ship, Attacker>(other) { *this = other; }

// Flattened: the field assignments it makes (texts, shared parts, weapon places) are
// each a compare or two, too small to pay a call.
[[gnu::flatten]] Ship& Ship::operator=(const Ship& other) {
  // Needed for more than speed: on self-assignment the next step would move the weapons out of the
  // very list that is to be copied.
  if (this == &other) return *this;
  // The weapons this copy owns are set aside, to be written over where they fit; the
  // base assignment then writes the row's list into the same storage (no new list).
  HeldWeapons ownWeapons(weapons);
  Row<Ship, Attacker>::operator=(other);
  type = other.type;
  kind = other.kind;
  tips = other.tips;
  needMetal = other.needMetal;
  needCrystal = other.needCrystal;
  dps = other.dps;
  needLevel = other.needLevel;
  needPop = other.needPop;
  needCorpsCoin = other.needCorpsCoin;
  needCorpsCrystal = other.needCorpsCrystal;
  tons = other.tons;
  produceType = other.produceType;
  jumpCD = other.jumpCD;
  techList = other.techList;
  jumpSound = other.jumpSound;
  displayPah = other.displayPah;
  shipYardShowPath = other.shipYardShowPath;
  sortid = other.sortid;
  isLocked = other.isLocked;
  mapIsLocked = other.mapIsLocked;
  bindBldType = other.bindBldType;
  blueprintEffectPath = other.blueprintEffectPath;
  buildTime = other.buildTime;
  buff = other.buff;
  attr = other.attr;
  nextSid = other.nextSid;
  AIType = other.AIType;
  lockTarget = other.lockTarget;
  exp = other.exp;
  StarShipAmmoAmountString = other.StarShipAmmoAmountString;
  equipments = other.equipments;
  canAddMap = other.canAddMap;
  equipLevel = other.equipLevel;
  assignIfDifferent(EquipedBPData, other.EquipedBPData);
  modelLevel_ = other.modelLevel_;
  buildIconPath_ = other.buildIconPath_;
  currentEnergy_ = other.currentEnergy_;
  assignIfDifferent(nextLevel_, other.nextLevel_);
  nextLevelLooked_ = other.nextLevelLooked_;
  assignIfDifferent(mbattlebuff_, other.mbattlebuff_);
  assignIfDifferent(m_StarShipAmmoAmount_, other.m_StarShipAmmoAmount_);
  // These effects are instances made for one ship, and one of them may carry a flag set for its
  // blueprint, so the copy builds its own on the next SelfAttribs(). The battle buff list above
  // holds shared rows and can be passed on.
  mAttribs_.reset();
  // The copy's own weapons and items: its earlier ones written over where nobody else
  // holds them, else fresh copies.
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    // The base assignment has put the source's pointers into `weapons`, so each entry must be
    // replaced or both ships would work on the same weapon. A null place stays null, which keeps
    // the places of the others.
    const std::shared_ptr<Weapon>& item = other.weapons[i];
    weapons[i] = item ? CopyOver<Weapon>(*item, ownWeapons.take(i)) : nullptr;
  }
  // A count of 1 means that no other ship holds this list. A list shared through OnShipUpgrade
  // must not be cleared or rewritten here, as the other ship would lose its items.
  const bool listOwned = equips_ && equips_.use_count() == 1;
  if (!other.equips_) {
    // An owned list is emptied and not dropped, so its storage serves again; the readers below
    // treat an empty list like a missing one.
    if (listOwned) {
      equips_->clear();
    } else {
      equips_.reset();
    }
  } else {
    if (!listOwned) equips_ = std::make_shared<std::vector<std::shared_ptr<Equipment>>>();
    copyListOver(*other.equips_, *equips_);
  }
  return *this;
}

// Hands this ship's equipment and blueprint to the pool for later reads. Items of a list that
// another ship also holds stay where they are, while the blueprint pointer is handed over in
// either case. An owned list remains, empty.
void Ship::PartsInto(SpareParts& spares) {
  if (equips_ && equips_.use_count() == 1) {
    // Last first: a read takes spares from the back, so the same items read again in the
    // same order each get their former copy (whose shared texts they hold already).
    for (auto it = equips_->rbegin(); it != equips_->rend(); ++it) {
      if (*it) spares.pieces.push_back(std::move(*it));
    }
    equips_->clear();
  }
  if (EquipedBPData) spares.blueprints.push_back(std::move(EquipedBPData));
  EquipedBPData.reset();
}

// ---- screen values ----

std::string Ship::buildIconPath() const {
  // These two kinds have one icon per model level: path "IC_a" at level 2 gives "IC_a_02". The
  // other kinds use the path as it stands.
  if (kind == KIND_NORMAL || kind == KIND_RESTRICETED) return fmt::format("{}_0{}", buildIconPath_, modelLevel_);
  return buildIconPath_;
}

std::shared_ptr<const Ship> Ship::NextLevel() const {
  // The flag is kept apart from the pointer so that a null result is remembered as well. A first
  // call without loaded tables therefore fixes the answer at null, and a later change of `nextSid`
  // is not noticed.
  if (!nextLevelLooked_) {
    nextLevelLooked_ = true;
    auto tables = SampleFactoryComponent::RowTables();
    nextLevel_ = tables && nextSid != 0 ? tables->shipSample.get(nextSid) : nullptr;
  }
  return nextLevel_;
}

std::vector<std::shared_ptr<Equipment>>& Ship::Equips() {
  // Creates the list on demand, so callers can add to it directly. Code that just reads tests
  // `equips_` itself and leaves a ship without equipment without a list.
  if (!equips_) equips_ = std::make_shared<std::vector<std::shared_ptr<Equipment>>>();
  return *equips_;
}

void Ship::ChangeEquipment(std::shared_ptr<Equipment> item) {
  if (!item) return;
  auto& list = Equips();
  // One item per `uniqueType`: the worn one of the same type gives way. The new item goes to the
  // end whatever place the old one had, so a use that depends on order must sort first, as
  // sortedEquips() does.
  auto same = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->uniqueType == item->uniqueType; });
  if (same != list.end()) list.erase(same);
  list.push_back(std::move(item));
}

void Ship::OnShipUpgrade(const Ship* older) {
  if (!older) return;
  // The list itself is shared, not its contents copied: items added or removed through either ship
  // show in both until one of them gets a list of its own, for example by assignment.
  equips_ = older->equips_;
  modelLevel_ = older->modelLevel_;
  count = older->count;
}

void Ship::CurrentEnergy(float value) {
  // The inner max keeps the upper bound from falling below the lower one, for which std::clamp is
  // undefined. With an `energy` of 100, 130 becomes 100 and -5 becomes 0. The message goes out on
  // every set, also when the value stays the same.
  currentEnergy_ = std::clamp(value, 0.0f, std::max(energy, 0.0f));
  Messenger::Broadcast(EGameEvent::E_flagShipMpChange, currentEnergy_, energy);
}

// The price grows with the summed levels of the worn equipment. For `needMetal` 999 and a sum of
// 10 the factor is 1 + 0.2 + 0.04 = 1.24, the product 1238.76, and the result 1238, as the
// fraction is cut off.
std::int32_t Ship::NeedMetal() const {
  const std::int32_t a = GetEquipLevel();
  if (a == 0) return needMetal;
  // The 0.02 step is single precision, as the shipyard prices were set with it.
  const float linear = 1.0f + 0.02f * float(a);
  const double factor = double(linear) + 0.0004 * double(a) * double(a);
  return static_cast<std::int32_t>(std::trunc(double(needMetal) * factor));
}

std::int32_t BuffedSeconds(std::int32_t seconds, std::int32_t buffType) {
  // The bonus is a fraction that raises speed, so it divides the time: 100 seconds with 0.25 give
  // 100 / 1.25 = 80. Without the service it counts as 0.
  const auto& percent = unitServices().activeBuffPercent;
  const float s = percent ? percent(buffType) : 0.0f;
  const float divisor = 1.0f + s;
  // A bonus of -1 or lower would divide by zero or turn the time negative; the plain time is
  // returned instead.
  if (divisor <= 0.0f) return seconds;
  return static_cast<std::int32_t>(float(seconds) / divisor);
}

std::int32_t Ship::BuildTime() const { return BuffedSeconds(buildTime, 21); }

std::vector<std::shared_ptr<Equipment>>& Ship::sortedEquips() {
  auto& list = Equips();
  // Sorts the ship's stored list, not a copy, so Equips() shows the new order afterwards. Items of
  // equal `sortid` keep their order.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->sortid < b->sortid; });
  return list;
}

float Ship::AttackWithEquipts() {
  if (!equips_ || equips_->empty()) return baseAttack(*this);
  // Without a weapon the configured dps stands for the weapon's attack.
  return baseAttack(*this) + sortedEquips().front()->addValue;
}

float Ship::LifeWithEquipts() {
  // With fewer than two items there is no life item, and the plain value stands.
  if (!equips_ || equips_->size() < 2) return life;
  return life + sortedEquips()[1]->addValue;
}

float Ship::GetBaseEquipAddValueByType(std::int32_t t) const {
  if (!equips_) return 0.0f;
  for (const auto& item : *equips_) {
    // The first item of that type decides; further ones are not summed.
    if (item && item->type == t) return item->addValue;
  }
  return 0.0f;
}

std::int16_t Ship::ModificationEquipmentSid() const {
  if (equipments.empty()) return 0;
  const std::vector<std::string> pieces = plat::text::Split(equipments, U',');
  // The third entry of `equipments` is the id wanted: "101,102,103" gives 103. A shorter list or a
  // third piece that is no 16-bit number gives 0, which callers take as no item.
  if (pieces.size() < 3) return 0;
  return plat::text::TryParse<std::int16_t>(pieces[2]).value_or(0);
}

std::shared_ptr<Equipment> Ship::GetModificationEquip() {
  // A worn item of `subType` 1 comes first. Otherwise an instance of the row's default item is
  // returned, which is not put into the ship's list, so changing it does not equip it.
  if (equips_) {
    for (const auto& item : *equips_) {
      if (item && item->subType == 1) return item;
    }
  }
  auto tables = SampleFactoryComponent::RowTables();
  const std::int16_t id = ModificationEquipmentSid();
  return tables && id != 0 ? tables->equipmentSample.getInstance(id) : nullptr;
}

// Returns just the gain, without `base`. Each source gives a pair, a flat amount at [0] and a
// fraction of `base` at [1], and the pairs are summed before use: {10, 0.05} on a base of 200
// gives 0.05 * 200 + 10 = 20.
float Ship::GetEquipAndBlueMapAdd(float base, EquipAtrType t) {
  UnitServices::Bonus pair{0.0f, 0.0f};
  const UnitServices& services = unitServices();
  if (auto item = GetModificationEquip(); item && services.modificationAdd) pair = services.modificationAdd(*item, base, t);
  if (EquipedBPData) {
    const Blueprint::Bonus research = EquipedBPData->GetReseachAddArray(t);
    pair[0] += research[0];
    pair[1] += research[1];
  }
  return pair[1] * base + pair[0];
}

float Ship::GetShowAttribute(EquipAtrType t) {
  // Sums in a fixed order: the blueprint's property, the ship's own value, the worn item of this
  // type, then the modification and research gain.
  float v = 0.0f;
  if (EquipedBPData) {
    if (const float* value = EquipedBPData->property.find(static_cast<std::int16_t>(t))) v = *value;
  }
  const Weapon* first = weapons.empty() ? nullptr : weapons.front().get();
  switch (t) {
    case EquipAtrType::Ship_Attack: v += first ? first->configAtk() : float(dps); break;
    case EquipAtrType::Ship_HP: v += life; break;
    case EquipAtrType::Ship_Speed: v += speed; break;
    case EquipAtrType::Ship_Locking_Speed: v += lockSpeed; break;
    case EquipAtrType::Ship_Attack_Range: v += range; break;
    case EquipAtrType::Ship_Attack_Speed: v += first ? first->attackcd : 0.0f; break;
    // Other types have no value of their own on the ship, but bonuses still count for them.
    default: break;
  }
  if (equips_ && !equips_->empty()) v += GetBaseEquipAddValueByType(static_cast<std::int32_t>(t));
  // Must come last, as the fraction applies to the whole sum so far. With 20 from the blueprint, a
  // life of 1000 and 30 from equipment the sum is 1050; a pair of {5, 0.1} adds 110, which makes
  // 1160.
  v += GetEquipAndBlueMapAdd(v, t);
  // Halves go to the even neighbour (the default rounding mode).
  if (t == EquipAtrType::Ship_HP) return std::nearbyint(v);
  // Attack keeps one decimal, so 12.34 shows as 12.3, whereas life above is rounded to a whole
  // number.
  if (t == EquipAtrType::Ship_Attack) return float(std::nearbyint(double(v) * 10.0) / 10.0);
  return v;
}

std::int32_t Ship::GetEquipLevel() const {
  std::int32_t sum = 0;
  if (equips_) {
    for (const auto& item : *equips_) sum += item ? item->level : 0;
  }
  return sum;
}

std::int32_t Ship::GetUpgradePoint() const {
  // The largest int32 stands for "no upgrade", both without a first item and when that item has no
  // next level, so any lower number of points falls short of it.
  if (!equips_ || equips_->empty() || !equips_->front()) return 2147483647;
  auto next = equips_->front()->NextLevel();
  return next ? next->upgradePoint : 2147483647;
}

std::int32_t Ship::GetExp() const {
  // This is the `exp` column of the next level's row, not of this one; 0 at the top level.
  auto next = NextLevel();
  return next ? next->exp : 0;
}

std::string Ship::getWeaponIcon(std::int32_t index) {
  switch (index) {
    case 1: return "IC_ZG_laser";
    case 2: return "IC_ZG_missile";
    default: return "IC_ZG_cannon";
  }
}

std::string Ship::getArmorIcon() const {
  switch (armorType) {
    case 1: return "IC_ZG_shield";
    case 2: return "IC_ZG_armor";
    default: return "IC_ZG_structure";
  }
}

// ---- battle values ----

const std::vector<std::shared_ptr<BattleEffect>>& Ship::battleBuff() {
  // Built once from the `buff` ids; ids without a row are left out. If the tables are not there on
  // the first call, the empty list is kept.
  if (!mbattlebuff_) {
    mbattlebuff_ = std::make_shared<std::vector<std::shared_ptr<BattleEffect>>>();
    if (auto tables = SampleFactoryComponent::RowTables()) {
      for (std::int16_t id : rowIds(buff)) {
        // The shared row: its buff handle is the one place a row changes in battle.
        if (auto row = tables->battleEffectSample.get(id)) mbattlebuff_->push_back(std::const_pointer_cast<BattleEffect>(row));
      }
    }
  }
  return *mbattlebuff_;
}

const std::vector<std::shared_ptr<BattleEffect>>& Ship::SelfAttribs() {
  // Kept after the first call, so the blueprint must be in place before it. Unlike battleBuff(),
  // the entries are instances for this ship. The blueprint skill's effect comes first, then those
  // of the `attr` column.
  if (mAttribs_) return *mAttribs_;
  mAttribs_ = std::make_shared<std::vector<std::shared_ptr<BattleEffect>>>();
  auto tables = SampleFactoryComponent::RowTables();
  if (!tables) return *mAttribs_;
  if (EquipedBPData) {
    auto skill = tables->weaponSample.getInstance(EquipedBPData->weaponSid);
    if (skill) {
      // The skill's text must hold one id, not a list. Anything else is logged and adds no effect,
      // and the `attr` effects below are still read.
      const std::optional<std::int16_t> id = plat::text::TryParse<std::int16_t>(skill->buffsids);
      auto effect = id ? tables->battleEffectSample.getInstance(*id) : nullptr;
      if (!id) {
        KestrionDebug::LogWarning(fmt::format("blueprint weapon {} buffsids \"{}\" is not one row id", skill->sid, skill->buffsids));
      }
      if (effect) {
        // Set on this ship's own instance; on a shared row the flag would show up for every ship
        // that uses the effect.
        if (EquipedBPData->IsGold() && EquipedBPData->ResearchUnlocksSkill()) effect->canReleaseExtraBuff = true;
        mAttribs_->push_back(std::move(effect));
      }
    }
  }
  for (std::int16_t id : rowIds(attr)) {
    if (auto effect = tables->battleEffectSample.getInstance(id)) mAttribs_->push_back(std::move(effect));
  }
  return *mAttribs_;
}

const std::vector<std::int32_t>& Ship::StarShipAmmoAmount() {
  if (!m_StarShipAmmoAmount_) {
    m_StarShipAmmoAmount_ = std::make_shared<std::vector<std::int32_t>>();
    if (!StarShipAmmoAmountString.empty()) {
      for (const std::string& piece : plat::text::Split(StarShipAmmoAmountString, U',')) {
        // A piece that is no number is skipped without a placeholder, so later amounts move up:
        // "5,x,7" gives {5, 7}.
        if (auto n = plat::text::TryParse<std::int32_t>(piece)) m_StarShipAmmoAmount_->push_back(*n);
      }
    }
  }
  return *m_StarShipAmmoAmount_;
}

void Ship::OnLifeChange(float newLife) {
  // At 0 or below both messages go out, the death first; the life message is sent in every case
  // and carries the value as given, which may be negative.
  if (newLife <= 0.0f) Messenger::Broadcast(EGameEvent::E_ShipDie, this);
  Messenger::Broadcast(EGameEvent::E_ShipHpChange, newLife, this);
}

void Ship::ResetLife() {
  Fightable::ResetLife();
  // Refills energy through the setter, so the energy message is sent too.
  CurrentEnergy(energy);
}

void Ship::init() {
  Attacker::init();
  const auto& inMapWar = unitServices().inMapWar;
  // During a map war a ship that still has life keeps its damage through a new init. In all other
  // cases, a current life of exactly 0 included, it starts at full life; without the service the
  // ship counts as outside a map war.
  if (!(inMapWar && inMapWar() && CurrentLife() != 0.0f)) setCurrentLife(life);
  initArmor();
  initWeapons();
}

void Ship::initArmor() { ParseNumberList("armorValue", armorValue, armorArgs); }

// ---- upgrade ----

std::vector<Ship::UpgradeLine> Ship::ShipUpgradeRewards() {
  std::vector<UpgradeLine> lines;
  auto next = NextLevel();
  if (!next) return lines;
  const float attack = AttackWithEquipts();
  const float nextAttack = baseAttack(*next);
  // The gain is cut to a whole number before the test, so a rise from 50 to 50.9 counts as 0 and
  // gets no attack line. A rise from 50 to 80 shows a gain of 30 and a bar of 50 / 80 = 0.625.
  const auto attackOffset = static_cast<std::int32_t>(nextAttack - attack);
  if (attackOffset > 0) {
    lines.push_back({getWeaponIcon(static_cast<std::int32_t>(GetWeaponShowType())), fmt::format("{}:", plat::ui::Localization::Get("ATK")),
                     ratio(attack, nextAttack), 0.0f, dps, attackOffset, EquipAtrType::NONE});
  }
  lines.push_back({getArmorIcon(), plat::ui::Localization::Get("armor"), ratio(life, next->life), 0.0f, static_cast<std::int32_t>(life),
                   static_cast<std::int32_t>(next->life - life), EquipAtrType::NONE});
  lines.push_back({"IC_exp", fmt::format("{}:", plat::ui::Localization::Get("EXP")), 0.0f, 0.0f, 0, GetExp(), EquipAtrType::NONE});
  return lines;
}

// Fills the list (met ones too when asked); without a list the first failure is
// stored in `failed` and 1 returned at once.
int Ship::commonUpgradeChecks(std::vector<UpgradeRequirement>* list, bool withMet, UpgradeRequirement* failed) {
  // Returns true when the caller must stop, which happens just for an unmet requirement without a
  // list. With a list it returns false each time, so all checks are run. `failed` is written
  // without a test, so it must be given whenever `list` is null.
  auto report = [&](UpgradeRequirement r) {
    if (!list) {
      if (!r.met) *failed = r;
      return !r.met;
    }
    if (!r.met || withMet) list->push_back(r);
    return false;
  };
  // At the top level a list gets ISMAX and still goes on to the worker check; the crystal check
  // then drops out, as there is no next row.
  if (nextSid == 0 && report({UpgradeError::ISMAX, 0, false})) return 1;
  const UnitServices& services = unitServices();
  // A missing service counts as no free worker, and likewise below as 0 crystal, so the
  // requirement fails and is not skipped.
  const bool worker = services.freeWorker && services.freeWorker();
  if (report({UpgradeError::SCV, 1, worker})) return 1;
  // A price of 0 makes no requirement, not even a met one. Having exactly the price is enough: 500
  // of 500 is met.
  if (auto next = NextLevel(); next && next->needCrystal > 0) {
    const std::int32_t crystal = services.playerCrystal ? services.playerCrystal() : 0;
    if (report({UpgradeError::CRYSTAL, next->needCrystal, crystal >= next->needCrystal})) return 1;
  }
  return 0;
}

Ship::UpgradeError Ship::GuardUpgradeLimit(std::vector<UpgradeRequirement>* list, bool withMet) {
  const auto& buildingLevel = unitServices().buildingLevel;
  const std::optional<std::int32_t> level = buildingLevel ? buildingLevel(72) : std::nullopt;
  auto next = NextLevel();
  // Without a known building level or a next row there is nothing to compare, and the limit does
  // not hold the upgrade back.
  if (!level || !next) return UpgradeError::NONE;
  const bool met = *level >= next->needLevel;
  // An unmet level is returned as an error just in the mode without a list. With a list it is
  // added there and the return value is NONE, so such callers must look at the list. A building at
  // level 4 fails a `needLevel` of 5.
  if (!met && !list) return UpgradeError::TURRETFACTORY_LEVEL;
  if (list && (!met || withMet)) list->push_back({UpgradeError::TURRETFACTORY_LEVEL, next->needLevel, met});
  return UpgradeError::NONE;
}

std::vector<Ship::UpgradeRequirement> Ship::GetUpgradeDetail() {
  std::vector<UpgradeRequirement> list;
  // Met requirements are included, so the result can be shown in full; `failed` may be null
  // because a list is given.
  commonUpgradeChecks(&list, true, nullptr);
  GuardUpgradeLimit(&list, true);
  return list;
}

std::vector<Ship::UpgradeRequirement> Ship::CanUpgradeWithDetail() {
  std::vector<UpgradeRequirement> list;
  // Holds the unmet requirements alone; an empty list means that none of the checks failed.
  commonUpgradeChecks(&list, false, nullptr);
  GuardUpgradeLimit(&list, false);
  return list;
}

Ship::UpgradeError Ship::CanUpgrade() { return CanUpgradWithOne().error; }

Ship::UpgradeRequirement Ship::CanUpgradWithOne() {
  // The building limit is asked first here, while the two lists above put it last. With several
  // failures this one is therefore the one reported.
  if (GuardUpgradeLimit(nullptr, false) != UpgradeError::NONE) {
    auto next = NextLevel();
    return {UpgradeError::TURRETFACTORY_LEVEL, next ? next->needLevel : 0, false};
  }
  UpgradeRequirement failed;
  if (commonUpgradeChecks(nullptr, false, &failed) != 0) return failed;
  return {};
}

const plat::refl::Fields<Ship>& Ship::fields() {
  // A new column needs an entry here to be read and a line in operator= to be copied. Some names
  // differ from their members: `modelLevel` and `buildIconPath` fill members with a trailing
  // underscore, and the ammo text is called "AmmoAmount" in XML. Values worked out on demand, such
  // as `nextLevel_`, are not listed.
  static const plat::refl::Fields<Ship> f = RowFields<Ship>(std::string(kClassName))
                                                 .base<Attacker>()
                                                 .field("type", &Ship::type)
                                                 .field("kind", &Ship::kind)
                                                 .field("tips", &Ship::tips)
                                                 .field("needMetal", &Ship::needMetal)
                                                 .field("needCrystal", &Ship::needCrystal)
                                                 .field("dps", &Ship::dps)
                                                 .field("needLevel", &Ship::needLevel)
                                                 .field("needPop", &Ship::needPop)
                                                 .field("needCorpsCoin", &Ship::needCorpsCoin)
                                                 .field("needCorpsCrystal", &Ship::needCorpsCrystal)
                                                 .field("tons", &Ship::tons)
                                                 .field("produceType", &Ship::produceType)
                                                 .field("jumpCD", &Ship::jumpCD)
                                                 .field("techList", &Ship::techList)
                                                 .field("jumpSound", &Ship::jumpSound)
                                                 .field("displayPah", &Ship::displayPah)
                                                 .field("shipYardShowPath", &Ship::shipYardShowPath)
                                                 .field("sortid", &Ship::sortid)
                                                 .field("isLocked", &Ship::isLocked)
                                                 .field("mapIsLocked", &Ship::mapIsLocked)
                                                 .field("bindBldType", &Ship::bindBldType)
                                                 .field("blueprintEffectPath", &Ship::blueprintEffectPath)
                                                 .field("buildTime", &Ship::buildTime)
                                                 .field("buff", &Ship::buff)
                                                 .field("attr", &Ship::attr)
                                                 .field("nextSid", &Ship::nextSid)
                                                 .field("AIType", &Ship::AIType)
                                                 .field("lockTarget", &Ship::lockTarget)
                                                 .field("exp", &Ship::exp)
                                                 .field("StarShipAmmoAmountString", &Ship::StarShipAmmoAmountString, {.xml = "AmmoAmount"})
                                                 .field("equipments", &Ship::equipments)
                                                 .field("canAddMap", &Ship::canAddMap)
                                                 .field("modelLevel", &Ship::modelLevel_)
                                                 .field("buildIconPath", &Ship::buildIconPath_);
  return f;
}
