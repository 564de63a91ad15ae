#pragma once
// A guard satellite in its least form: its own guard effect object.
#include "battle/units/ArmerBehavior.h"
#include "platform/core/GameObject.h"

class GuardBehaviour : public ArmerBehavior {
 public:
  GuardBehaviour() { m_FightBehaviorType = FightBehaviorType::guard; }

  plat::Ref<plat::GameObject> m_guardEffect;
};
