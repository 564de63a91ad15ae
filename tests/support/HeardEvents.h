#pragma once
// Listens to bus events for a test and records each as "name(text)", in the order heard;
// the listeners go with the recorder.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"

namespace testing_support {

class HeardEvents {
 public:
  HeardEvents() = default;
  HeardEvents(const HeardEvents&) = delete;
  HeardEvents& operator=(const HeardEvents&) = delete;

  std::vector<std::string> heard;

 protected:
  template <class... Args>
  void on(EGameEvent event, const char* name, std::type_identity_t<std::function<std::string(const Args&...)>> text) {
    subscriptions_.emplace_back(Messenger::AddListener(
        event, Listener<Args...>(this, name, [this, name, text](const Args&... a) {
          heard.push_back(fmt::format("{}({})", name, text(a...)));
        })));
  }

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};

}  // namespace testing_support
