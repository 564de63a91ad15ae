#pragma once
// The swarm ship: the sphere closes in on its target, bursts with area damage, and
// releases its mosquitoes one per battle step; it then waits hidden far away with its life
// mirroring the swarm's and dies with the last mosquito. A hit that would kill the
// undivided sphere splits it instead. A mosquito jumps to a free spot nearby after a
// number of shots, the spot drawn from the battle generator with a bounded search.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/buffs/BattleBuff.h"
#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class Ship;
class ShipBehaviour;
class WeaponBehaviour;

class SphereShipBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(SphereShipBuff, 38)
 public:
  plat::Ref<ShipBehaviour> m_shipb;
  std::int16_t sid = 0;
  float originRange = 0.0f;
  std::vector<plat::Ref<ShipBehaviour>> mosquitoList;
  float times = 0.0f;
  std::string boomEffect;
  float hitDecay = 0.0f;
  bool sendCanReleaseBlueMap = false;
  std::int32_t creatMos = 0;
  std::int32_t createInterval = 0;
  std::int32_t createNum = 1;
  std::int32_t maxInterval = 1;
  std::int32_t maxShipCount = 12;

  // A holder that is not a ship with a ship record keeps an inert buff.
  bool Init() override;
  void Step() override;
  void Destroy() override;
  // The burst: divided, the effect, area damage on the enemy side.
  virtual void ReleaseSphereBuff();
  // One mosquito (none when the factory makes none).
  ShipBehaviour* CreatMosquito();
  static plat::Vector3 GetPos(std::int32_t i);
  void Flivver_Die(ShipBehaviour* fight);
  void AddListener();
  void RemoveListener();

 private:
  Ship* record() const;
  // The sphere's life follows the swarm's sum / 12.
  void MirrorLife(ShipBehaviour& sphere);
  // The buff leaves the sphere's attributes, which ends it, and the sphere dies.
  void EndWithSwarm(ShipBehaviour& sphere);
  Messenger::Subscription dieListener_;
};

class MosquitoShipBuff : public BattleBuff {
  CORVANE_BUFF_CLASS(MosquitoShipBuff, 39)
 public:
  // Attempts of the free-spot search before the mosquito stays where it is.
  static constexpr int kMaxJumpAttempts = 16;

  std::int32_t time = 0;
  std::int32_t triggerTime = 0;
  std::int32_t jumpTime = 0;
  float maxRadius = 0.0f;
  plat::Ref<ShipBehaviour> s;
  std::string jumpEffect;
  std::string appearEffect;
  // Draws of the last jump, and every draw and rejected spot since set-up.
  int lastJumpDraws = 0;
  int draws = 0;
  int rejected = 0;

  bool Init() override;
  void Destroy() override;
  void OnShoot();
  float GetRandowFloat();

 private:
  plat::Ref<WeaponBehaviour> weapon_;
};
