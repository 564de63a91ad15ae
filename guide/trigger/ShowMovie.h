#pragma once
// Guide action 11: starts or advances the intro movie, then runs its chain at once,
// without waiting for the movie.
#include <cstdint>
#include <memory>

#include "guide/trigger/Action.h"

class ShowMovie : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 11;

  // The movie's next scene (a warning when the scene has no movie), then the chain.
  void action() override;
  static const plat::refl::Fields<ShowMovie>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<ShowMovie>(*this); }
};

// Registers it with the action kind table.
void RegisterShowMovie();
