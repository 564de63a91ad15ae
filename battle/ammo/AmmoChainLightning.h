#pragma once
// Chain lightning: a laser beam that after every strike jumps on to a second and a third
// enemy chosen at launch, with the weapon's full attack at each jump; a shield on the way
// that refuses chains stops a jump. Drawn as a zig-zag through the struck points.
#include <vector>

#include "battle/ammo/AmmoLaser.h"

class AmmoChainLightningBehaviour : public AmmoLaserBehaviour {
 public:
  float xOffset = 0.1f;
  float pointCount = 2.0f;
  std::vector<plat::Vector3> linePosList;
  // The beam origin and the points struck by the last strike, in order.
  std::vector<plat::Vector3> hitPoints;
  // Jump range.
  float m_dis = 0.0f;
  plat::Ref<FightBehavior> m_target2;
  plat::Ref<FightBehavior> m_target3;

  // The beam's launch, then the two further targets from the holder's enemies.
  void init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject, std::int32_t kind, bool isAttacker,
            FightBehavior* holder, WeaponBehaviour* weaponBehaviour) override;
  void ChainLightning(ShieldBuff* shield, const plat::Vector3& point) override;
  void stopFireEffect() override;
  // The beam's step, then the line through hitPoints.
  void C_FixedUpdate() override;

 private:
  enum class Jump { Reached, Blocked, Impossible };
  // An enemy within m_dis of the last given target and inside the turn angle, by a draw
  // among them (none drawn for one); none when there is none.
  FightBehavior* FurtherTarget(const std::vector<plat::Ref<FightBehavior>>& enemies,
                               const std::vector<plat::GameObject*>& given);
  Jump JumpTo(FightBehavior* unit, plat::GameObject& origin, const plat::Vector3& direction);
  void AddZigZag(const plat::Vector3& a, const plat::Vector3& b);
};
