#pragma once
// The network pump's battle countdown for rigs that run the battle screens without the
// boot's pump: the pump's own step, once per physics step, through the battle hooks as
// the client wires them. Header-only: it needs the battle library.
#include "battle/session/ClientBattleHooks.h"
#include "net/pump/BattleCountdown.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace testing_support {

class BattleClockPump : public plat::Behaviour {
 public:
  BattleClockPump() { WireClientBattleHooks(hooks_); }

  void FixedUpdate() override { Corvane::Net::CountDownBattle(hooks_, plat::Engine::current().time().deltaTime()); }

  // On an object of its own that outlives scene loads, as the pump's boot object does.
  static BattleClockPump& AttachTo(plat::Engine& engine) {
    plat::GameObject& object = engine.CreateObject("BattleClockPump");
    engine.DontDestroyOnLoad(object);
    return object.AddComponent<BattleClockPump>();
  }

 private:
  Corvane::Net::BattleHooks hooks_;
};

}  // namespace testing_support
