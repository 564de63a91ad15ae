#pragma once
// How the host application's callbacks reach the game: every entry point the
// platform allows (plat::hostEntryPoints) is delivered by SendMessage to the
// objects added here, while they live; a behaviour answers a callback by
// listing the method in its ReceiveMessage table. An object that is gone or
// inactive receives nothing. The subscriptions end with the router.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/host/Host.h"

class HostRouter {
 public:
  explicit HostRouter(std::shared_ptr<plat::Host> host);
  HostRouter(const HostRouter&) = delete;
  HostRouter& operator=(const HostRouter&) = delete;

  // An object added twice receives each callback once.
  void addTarget(plat::GameObject& object);
  std::size_t targetCount() const { return targets_.size(); }

 private:
  void deliver(std::string_view entryPoint, const std::string& argument);

  std::shared_ptr<plat::Host> host_;
  std::vector<plat::Ref<plat::GameObject>> targets_;
  std::vector<plat::HostSubscription> subscriptions_;
};
