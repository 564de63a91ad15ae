#pragma once
// Callbacks from the host application: a method name and one text. Each
// listed entry point has handlers registered by the code that answers it;
// a name that is not listed is ignored with a warning, a listed one without
// handlers has no effect. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// Callback texts are short (ids, a warning, a purchase record); longer ones are dropped.
inline constexpr std::size_t kMaxHostArgumentBytes = 64 * 1024;

using HostHandler = std::function<void(const std::string& argument)>;

namespace detail {
struct HostHandlerTable;
}

// Keeps a handler registered while it lives; safe to outlive the callbacks object.
class HostSubscription {
 public:
  HostSubscription() = default;
  HostSubscription(std::weak_ptr<detail::HostHandlerTable> table, std::uint64_t id);
  ~HostSubscription();
  HostSubscription(HostSubscription&& other) noexcept;
  HostSubscription& operator=(HostSubscription&& other) noexcept;
  HostSubscription(const HostSubscription&) = delete;
  HostSubscription& operator=(const HostSubscription&) = delete;

  void reset();
  bool active() const;

 private:
  std::weak_ptr<detail::HostHandlerTable> table_;
  std::uint64_t id_ = 0;
};

class HostCallbacks {
 public:
  HostCallbacks();
  ~HostCallbacks();
  HostCallbacks(const HostCallbacks&) = delete;
  HostCallbacks& operator=(const HostCallbacks&) = delete;

  // Adds a handler after those already registered for the entry point. A name
  // that is not an entry point is a programmer error: logged, and the returned
  // subscription is inactive.
  [[nodiscard]] HostSubscription on(std::string_view entryPoint, HostHandler handler);

  // Delivers one callback to every handler of the entry point in registration
  // order. A handler that throws is logged and the others still run. A callback
  // delivered from inside a handler runs after the current one has finished.
  // Returns false (with a warning) for an unknown name or an oversized text.
  bool dispatch(std::string_view entryPoint, std::string_view argument);

  std::size_t handlerCount(std::string_view entryPoint) const;

 private:
  std::shared_ptr<detail::HostHandlerTable> table_;
};

}  // namespace plat
