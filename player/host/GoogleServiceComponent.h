#pragma once
// The boot object's platform sign-in component ("GoogleServiceHandle" of the boot
// order): while it lives it answers the host's platform sign-in callbacks through a
// GoogleServiceHandle. Main thread only.
#include <memory>

#include "platform/core/Behaviour.h"
#include "player/host/NativeBridge.h"

class GoogleServiceComponent : public plat::Behaviour {
 public:
  GoogleServiceComponent(std::shared_ptr<plat::Host> host, SignInHooks hooks)
      : host_(std::move(host)), handle_(std::make_unique<GoogleServiceHandle>(*host_, std::move(hooks))) {}

 private:
  // Held for the handle's subscriptions, which end with the handle.
  std::shared_ptr<plat::Host> host_;
  std::unique_ptr<GoogleServiceHandle> handle_;
};

// Puts the component in the boot object's "GoogleServiceHandle" slot.
bool RegisterGoogleServiceBootComponent(std::shared_ptr<plat::Host> host, SignInHooks hooks);
