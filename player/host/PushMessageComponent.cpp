/*
 * Ties the push manager to the engine's events: start-up clears the notifications left from the
 * last time away, and each pause event is passed on together with whether the game has been
 * reached.
 */
#include "player/host/PushMessageComponent.h"

#include "core/boot/BootComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Engine.h"

void PushMessage::Start() {
  plat::DontDestroyOnLoad(gameObject());
  gameObject().setName("PushMessage");
  if (!manager_) return;
  // An unset fact counts as false, so the anchor question is then not asked.
  if (facts_.isAndroid && facts_.isAndroid()) manager_->JudgeNeedSetAnchor();
  manager_->ClearAllLocalNotifications();
}

void PushMessage::OnApplicationPause(bool paused) {
  if (manager_) manager_->OnApplicationPause(paused, facts_.isLoadOver && facts_.isLoadOver());
}

bool RegisterPushMessageBootComponent(std::shared_ptr<PushMessageManager> manager, PushComponentFacts facts) {
  return BootComponents::SetAttach("PushMessage", [manager, facts](plat::GameObject& object) {
    object.AddComponent<PushMessage>(manager, facts);
  });
}
