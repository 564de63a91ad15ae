#pragma once
// FortressScale: the looks of a neutral fortress (template "fortress_Neutral"): own,
// other or neutral, and the changing look the animator plays for a second when the
// holder changes. Its part trf is larger in the corps war than in the drill wars.
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class Animator;
}
class CommonFortress;

class FortressScale : public plat::Behaviour {
 public:
  enum Look : std::int32_t { kNone = 0, kOwn = 1, kOther = 2, kNeutral = 3 };
  static constexpr float kChangeSeconds = 1.0f;

  plat::Ref<plat::GameObject> trf;
  plat::Ref<plat::GameObject> self;
  plat::Ref<plat::GameObject> enermy;
  plat::Ref<plat::GameObject> common;
  plat::Ref<plat::GameObject> change;
  plat::Ref<plat::Animator> ani;
  std::int32_t color = kNone;

  // To the look (the neutral look changes nothing): the changing look first, the new one
  // a second later; with playSound the change is heard.
  void Change(std::int32_t type, bool playSound);
  // The held look shown, the changing look and the animator off.
  void Color();

  void Start() override;
};

// A new holder of the neutral fortress: the fortress view turns to the holder's look
// (own, neutral for "NPC", other), heard when it had a holder before.
void SetCommonFortressCorps(CommonFortress& fortress, const std::string& corpsId);
