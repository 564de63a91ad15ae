#include "core/host/HostRouter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/host/HostEntryPoints.h"

HostRouter::HostRouter(std::shared_ptr<plat::Host> host) : host_(std::move(host)) {
  if (!host_) return;
  for (std::string_view entryPoint : plat::hostEntryPoints()) {
    // The subscriptions end with the router, so the handler never outlives it.
    subscriptions_.push_back(host_->callbacks().on(
        entryPoint, [this, entryPoint](const std::string& argument) { deliver(entryPoint, argument); }));
  }
}

void HostRouter::addTarget(plat::GameObject& object) {
  std::erase_if(targets_, [](const plat::Ref<plat::GameObject>& target) { return !target; });
  bool known = std::any_of(targets_.begin(), targets_.end(), [&](const auto& target) { return target.get() == &object; });
  if (!known) targets_.emplace_back(object);
}

void HostRouter::deliver(std::string_view entryPoint, const std::string& argument) {
  // A copy: a callback may add targets while it runs.
  std::vector<plat::Ref<plat::GameObject>> targets = targets_;
  for (const plat::Ref<plat::GameObject>& target : targets) {
    if (plat::GameObject* object = target.get()) object->SendMessage(entryPoint, argument);
  }
}
