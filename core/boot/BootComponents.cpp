/*
 * Keeps a process-wide table of attach functions and uses it to put the boot's components on a
 * game object. SetAttach fills the table until AttachAll closes it; AttachTo looks a name up and
 * falls back to a default when nothing replaced it. AttachOrder drives both the name check and the
 * attach loop, so a name added there is accepted and attached without further changes.
 */
#include "core/boot/BootComponents.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "core/boot/BootStubComponent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace {

struct BootRegistry {
  std::map<std::string_view, BootComponents::Attach, std::less<>> replaced;
  bool attached = false;
};

BootRegistry& bootRegistry() {
  static BootRegistry r;
  return r;
}

bool isComponentName(std::string_view name) {
  if (name == BootComponents::kErrorReporter) return true;
  for (std::string_view n : BootComponents::AttachOrder())
    if (n == name) return true;
  return false;
}

// Serves a name that has no replacement. Neither this function nor AttachTo checks the name, so an
// unknown one also yields a stub that carries it.
void attachDefault(std::string_view name, plat::GameObject& object) {
  if (name == "SampleFactory") {
    object.AddComponent<SampleFactoryComponent>();
  } else {
    object.AddComponent<BootStubComponent>(std::string(name));
  }
}

}  // namespace

const std::vector<std::string_view>& BootComponents::AttachOrder() {
  static const std::vector<std::string_view> order{"ResourcesPreloader", "GoogleServiceHandle", "SampleFactory",
                                                   "NetEventListner",    "Client",              "PushMessage",
                                                   "AutomaticCombatStateManager", "JShareManager"};
  return order;
}

bool BootComponents::SetAttach(std::string_view name, Attach attach) {
  BootRegistry& r = bootRegistry();
  if (!isComponentName(name)) {
    plat::log::error(fmt::format("BootComponents: no boot component named {}", name));
    return false;
  }
  if (!attach) {
    plat::log::error(fmt::format("BootComponents: empty attach function for {}", name));
    return false;
  }
  if (r.attached) {
    plat::log::error(fmt::format("BootComponents: {} set after the boot attached its components", name));
    return false;
  }
  // Keys point into the name lists, which live for the process.
  if (name == kErrorReporter) {
    r.replaced[kErrorReporter] = std::move(attach);
  } else {
    // The names in the order are distinct, so attach is moved from at most once.
    for (std::string_view n : AttachOrder())
      if (n == name) r.replaced[n] = std::move(attach);
  }
  return true;
}

void BootComponents::AttachTo(std::string_view name, plat::GameObject& object) {
  BootRegistry& r = bootRegistry();
  try {
    if (auto it = r.replaced.find(name); it != r.replaced.end()) {
      // Runs a copy, because before AttachAll an attach function may call SetAttach for its own
      // name and so overwrite the entry it came from.
      Attach attach = it->second;
      attach(object);
    } else {
      attachDefault(name, object);
    }
  } catch (...) {
    plat::log::exception(fmt::format("BootComponents: attaching {} failed: {}", name, plat::errorText(std::current_exception())));
  }
}

void BootComponents::AttachAll(plat::GameObject& bootObject) {
  // Set before the loop, so a component that calls SetAttach while it is being attached is already
  // refused, even for a name later in the order.
  bootRegistry().attached = true;
  for (std::string_view name : AttachOrder()) AttachTo(name, bootObject);
}

void BootComponents::ResetForTests() { bootRegistry() = BootRegistry{}; }
