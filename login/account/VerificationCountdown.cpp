#include "login/account/VerificationCountdown.h"

#include <utility>

#include "platform/core/Routine.h"
#include "platform/text/Format.h"
#include "ui/shell/ShellServices.h"

namespace {

constexpr const char* kRoutineName = "UpdateTime";
constexpr float kStepSeconds = 1.0f;

plat::Routine UpdateTime(std::shared_ptr<void> keepAlive, VerificationCountdown* countdown) {
  (void)keepAlive;
  for (int counter = kVerificationWaitSeconds; counter >= 1; --counter) {
    countdown->Time.set(plat::text::Format("{0}s{1}", counter, Corvane::UI::Localize("GanGetAgain")));
    co_await plat::WaitForSeconds{kStepSeconds};
  }
  countdown->ReGet.set(false);
}

}  // namespace

void StartVerificationCountdown(plat::Behaviour& view, std::shared_ptr<void> keepAlive,
                                VerificationCountdown& countdown) {
  view.StopRoutine(kRoutineName);
  countdown.ReGet.set(true);
  view.StartRoutine(kRoutineName, UpdateTime(std::move(keepAlive), &countdown));
}
