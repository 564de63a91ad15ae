#pragma once
// The boot object's push component: names the object "PushMessage" (the host
// addresses its callbacks to it), keeps it across scenes, and schedules or
// clears the background notifications on the engine's pause events.
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "player/host/PushNotifications.h"

struct PushComponentFacts {
  std::function<bool()> isAndroid;
  std::function<bool()> isLoadOver;  // the game scene has been reached
};

class PushMessage : public plat::Behaviour {
 public:
  PushMessage(std::shared_ptr<PushMessageManager> manager, PushComponentFacts facts)
      : manager_(std::move(manager)), facts_(std::move(facts)) {}

  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::shared_ptr<PushMessageManager> manager_;
  PushComponentFacts facts_;
};

// Puts the component in the boot object's "PushMessage" slot.
bool RegisterPushMessageBootComponent(std::shared_ptr<PushMessageManager> manager, PushComponentFacts facts);
