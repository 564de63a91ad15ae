/*
 * Holds the buffs that change how much damage is dealt or taken. Init turns the row's text into
 * ratios, and other code then asks for the result, except for two buffs that act themselves:
 * CoreExcitationBuff sets weapon attack in each step from the ship's life, and ReduceInjuryBuff
 * hooks a filter into the holder's hits.
 */
#include "battle/buffs/DamageBuffs.h"

#include "battle/units/ShipBehaviour.h"

namespace {

// "a,b|c,d" as two lists of whole percents; throws naming parm1 when a number does not
// parse or the bar is missing.
void splitBands(const BattleEffect& row, std::vector<float>& first, std::vector<float>& second) {
  std::string_view text = row.parm1;
  std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) throw BattleEffectConfigError(row.sid, row.type, "parm1", text);
  // Captures the whole text besides the part, so an error shows the full parameter.
  auto read = [&row, text](std::string_view part, std::vector<float>& out) {
    std::size_t start = 0;
    // With <= even an empty part is read once, so each list has at least one value or the call
    // throws; BeheadBuff relies on this when it takes the front values. "50,20|30,60" gives 0.5,
    // 0.2 and 0.3, 0.6.
    while (start <= part.size()) {
      std::size_t end = part.find(',', start);
      if (end == std::string_view::npos) end = part.size();
      float value = 0;
      if (!ParseEffectFloat(part.substr(start, end - start), value)) {
        throw BattleEffectConfigError(row.sid, row.type, "parm1", text);
      }
      out.push_back(value / 100.0f);
      start = end + 1;
    }
  };
  read(text.substr(0, bar), first);
  read(text.substr(bar + 1), second);
}

}  // namespace

bool DamegeAdditionBuff::Init() {
  BattleBuff::Init();
  mDamegeMultiply = Param(1) / 100.0f;
  return true;
}

float DamegeAdditionBuff::GetDamegeCoeffition(const FightBehavior* unit) const {
  return IsBuffTarget(unit) ? mDamegeMultiply : 0.0f;
}

bool MagneticStormBuff::Init() {
  BattleBuff::Init();
  mRatio = Param(1) / 100.0f;
  return true;
}

bool BeheadBuff::Init() {
  BattleBuff::Init();
  std::vector<float> low, bonus;
  splitBands(*buffData, low, bonus);
  mLowLifeRatio = low.front();
  mAddtionDamageRatio = bonus.front();
  return true;
}

bool CoreExcitationBuff::Init() {
  BattleBuff::Init();
  auto* ship = dynamic_cast<ShipBehaviour*>(Holder());
  // On any other holder shipb stays empty, the parameter is not read, and the multiplier is 1.
  if (!ship) return true;
  shipb = ship;
  splitBands(*buffData, mLifeRatios, mAddtionAttackRatio);
  // Both lists are read with the same index, so every threshold needs its bonus; surplus bonuses
  // are ignored.
  if (mAddtionAttackRatio.size() < mLifeRatios.size()) {
    throw BattleEffectConfigError(buffData->sid, buffData->type, "parm1", buffData->parm1);
  }
  return true;
}

// Finds the band the life lies in; the thresholds must run from high to low. With 0.5, 0.2 and
// bonuses 0.3, 0.6, a life of 0.4 gives 1.3, 0.1 gives 1.6 and 0.8 gives 1.
float CoreExcitationBuff::GetDamageMultiply() const {
  ShipBehaviour* ship = shipb.get();
  if (!ship || !ship->record || mLifeRatios.empty()) return 1.0f;
  float life = ship->record->GetLifePercent();
  if (life > mLifeRatios.front()) return 1.0f;
  for (std::size_t i = 0; i < mLifeRatios.size(); ++i) {
    if (life < mLifeRatios[i]) {
      if (i + 1 == mLifeRatios.size() || life > mLifeRatios[i + 1]) return mAddtionAttackRatio[i] + 1.0f;
    }
  }
  return 1.0f;
}

void CoreExcitationBuff::Step() {
  ShipBehaviour* ship = shipb.get();
  if (!ship) return;
  float multiplier = GetDamageMultiply();
  for (std::size_t i = 0; i < ship->weapons.size(); ++i) {
    if (ship->weapons[i] && ship->weapons[i]->m_weapon) ship->weapons[i]->m_weapon->AddAttack(multiplier);
  }
}

bool ReduceInjuryBuff::Init() {
  BattleBuff::Init();
  reducePer = buffData->Pamr1Float();
  float seconds = 0;
  // Unlike the band lists, a duration that does not parse is accepted and becomes 0.
  existTime = ParseEffectFloat(buffData->parm2, seconds) ? seconds : 0.0f;
  if (FightBehavior* holder = Holder()) {
    std::weak_ptr<BattleBuff> self = weak_from_this();
    holder->onHitFunc.Add(this, [self](float damage) {
      auto buff = self.lock();
      // If the buff is gone, the damage passes unchanged.
      return buff ? static_cast<ReduceInjuryBuff*>(buff.get())->OnHitFunc(damage) : damage;
    });
  }
  return true;
}

void ReduceInjuryBuff::Destroy() {
  BattleBuff::Destroy();
  if (FightBehavior* holder = Holder()) holder->onHitFunc.Remove(this);
}

bool WeaponDamageBuff::Init() {
  BattleBuff::Init();
  per = buffData->Pamr1Float();
  return true;
}
