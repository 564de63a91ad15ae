/*
 * Hands the boot order a callback that adds the sign-in component; a null host is refused because
 * the component's constructor dereferences it.
 */
#include "player/host/GoogleServiceComponent.h"

#include "core/boot/BootComponents.h"
#include "platform/core/GameObject.h"

bool RegisterGoogleServiceBootComponent(std::shared_ptr<plat::Host> host, SignInHooks hooks) {
  if (!host) return false;
  return BootComponents::SetAttach("GoogleServiceHandle", [host, hooks](plat::GameObject& object) {
    object.AddComponent<GoogleServiceComponent>(host, hooks);
  });
}
