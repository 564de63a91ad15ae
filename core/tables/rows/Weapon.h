#pragma once
// The weapon row: attack type, projectile, burst cadence, projectile speed, splash
// and attack, with the battle effects it carries split by when they act. Every armed
// unit holds private copies (getInstance), overwritten for a battle by the server's
// values (fightBytesRead, core/tables/rows/UnitReaders.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/RowText.h"
#include "core/tables/Sample.h"
#include "core/tables/rows/BattleEffect.h"

class Weapon : public Row<Weapon> {
 public:
  static constexpr std::string_view kClassName = "Weapon";

  enum AttackType : std::int32_t { CANNON = 1, LASER = 2, MISSILE = 3, BlueMap = 5 };

  std::int32_t attackType = 0;
  // Battle effect row ids, comma separated.
  RowText buffsids;
  RowText ammoType;
  RowText fireEffect;
  RowText fireSound;
  RowText hitSound;
  RowText hitEffect;
  float fireDelay = 0.0f;
  bool isRandomArea = false;
  bool intercept = true;
  bool isTrack = false;
  bool isRandom = false;
  bool isReSelect = false;
  float randomRadius = 4.0f;
  float zoom = 1.0f;
  std::int32_t penetrate = 0;
  std::int32_t cure = 0;
  std::int32_t shutCount = 1;
  float shutCD = 0.0f;
  float lifeTime = 0.0f;
  float hitCD = 0.0f;
  float speed = 0.0f;
  float lockSpeed = 0.0f;
  float attackcd = 0.0f;
  float mpCost = 0.0f;
  float atk = 0.0f;
  float hitRadius = 0.0f;
  float hitDecay = 0.0f;
  std::int16_t level = 0;
  // The attack sent with the battle stats.
  float originAttack = 0.0f;
  // The multiplier last applied by AddAttack; 0 when none.
  float addAttackPercent = 0.0f;
  bool isTacticsWeapon = false;
  // Copies of the effect rows named by buffsids, and those with trigger attack, hit and
  // before hit, in list order. A copy (Clone, getInstance) builds its own from buffsids;
  // the hit pipeline reads the three lists.
  std::vector<std::shared_ptr<BattleEffect>> _buffs;
  std::vector<std::shared_ptr<BattleEffect>> AttackBuff;
  std::vector<std::shared_ptr<BattleEffect>> HitBuff;
  std::vector<std::shared_ptr<BattleEffect>> BeforeHitBuff;

  float configAtk() const { return atk; }
  // The current attack: the stored value when set, else originAttack, or atk when that
  // is 0 (then stored).
  float realAttack();
  void setRealAttack(float attack) { realAttack_ = attack; }
  // Raises the attack to originAttack x multiplier when the multiplier is above the one
  // applied; never lowers it.
  void AddAttack(float multiplier);
  // The multiplier cleared, the attack back to the base attack.
  void ResetAttack();

  static std::string getWeaponIcon(std::int32_t attackType);
  std::string getWeaponIcon() const { return getWeaponIcon(attackType); }
  bool IsLaser() const;
  // A new list of the weapon's effects with that trigger; fills _buffs from buffsids
  // first when it is empty. Ids that are no number or name no row are left out with a
  // warning.
  std::vector<std::shared_ptr<BattleEffect>> GetBattleBuff(BuffTriggerType trigger);

  // Reads level (int16); the row id was read by the caller.
  template <class Buffer>
  Weapon& bytesRead(Buffer& buffer) {
    level = buffer.readShort();
    return *this;
  }
  template <class Buffer>
  void bytesWrite(Buffer& buffer) const {
    buffer.writeShort(sid);
    buffer.writeShort(level);
  }
  // The battle-stat weapon record after its row id (core/tables/rows/UnitReaders.h);
  // none when a value is not a finite number (the record is consumed all the same).
  template <class Buffer>
  Weapon* fightBytesRead(Buffer& buffer);

  // A copy whose effect lists are built anew from buffsids: every copy has its own
  // on-hit effect objects.
  std::shared_ptr<Sample> Clone() const override;
  // This weapon made such a copy of the row (CopyOver).
  void AssignCopy(const Weapon& row);

  static const plat::refl::Fields<Weapon>& fields();

 private:
  float realAttack_ = 0.0f;
};
