#pragma once
// The wait after a text-message code was sent: for 60 seconds of game time the
// caption counts down ("60s..." to "1s...") and no new code can be asked for.
// The registration, password and binding pop-ups hold one each.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Behaviour.h"

inline constexpr int kVerificationWaitSeconds = 60;

struct VerificationCountdown {
  plat::bind::Property<std::string> Time;
  // True while the countdown runs.
  plat::bind::Property<bool> ReGet{false};
};

// (Re)starts the countdown as a routine of the view. A second success while it
// runs starts it again from 60 instead of running two side by side, so the
// wait always ends 60 seconds after the last code. `keepAlive` owns the state.
void StartVerificationCountdown(plat::Behaviour& view, std::shared_ptr<void> keepAlive,
                                VerificationCountdown& countdown);
