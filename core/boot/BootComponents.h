#pragma once
// The components the boot attaches, by name. The boot object takes eight in a
// fixed order; the settings object takes the error reporter. Core knows only
// the names and attaches a stub of each (the configuration-table loader
// excepted, which core owns); the subsystem that implements a component
// replaces its entry with SetAttach before the "login" scene loads, as
// feature managers do with GeneralManager::SetFactory. Main thread only.
#include <functional>
#include <string_view>
#include <vector>

namespace plat {
class GameObject;
}

class BootComponents {
 public:
  using Attach = std::function<void(plat::GameObject& object)>;

  // The eight components of the boot object, in attach order.
  static const std::vector<std::string_view>& AttachOrder();
  // The component the settings object attaches.
  static constexpr std::string_view kErrorReporter = "ErrorReporter";

  BootComponents() = delete;

  // Replaces the attach function of one component. Returns false and logs an
  // error when the name is not one of the nine, the function is empty, or the
  // boot has already attached its components.
  static bool SetAttach(std::string_view name, Attach attach);

  // Attaches one component by name; a failing attach function is logged and
  // the caller goes on.
  static void AttachTo(std::string_view name, plat::GameObject& object);
  // Attaches the eight in order; a component wakes while it is attached.
  static void AttachAll(plat::GameObject& bootObject);

  // Back to the stubs. For tests only.
  static void ResetForTests();
};
