#pragma once
// Guide action 21: asks the map service for the player's own view (5504/3). The
// chained action does not run.
#include <cstdint>
#include <memory>

#include "guide/trigger/Action.h"

class GetSoloOurView : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 21;

  void action() override;
  static const plat::refl::Fields<GetSoloOurView>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<GetSoloOurView>(*this); }
};
