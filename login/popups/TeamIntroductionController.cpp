#include "login/popups/TeamIntroductionController.h"

#include <algorithm>
#include <string>

#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/anchored/SceneCameras.h"

void Controller::Register() {
  static const bool registered = [] {
    plat::ui::TemplateRegistry::Register<FlareLayer>("FlareLayer");
    plat::ui::TemplateRegistry::Register<Controller>("Controller", [](Controller& c, plat::ui::FieldReader& fields) {
      fields.read("startPos", c.startPos);
      fields.read("endPos", c.endPos);
      fields.read("startSpeed", c.startSpeed);
      fields.read("acceleration", c.acceleration);
      fields.read("interval", c.interval);
    });
    return true;
  }();
  (void)registered;
}

std::size_t Controller::shipCount() const {
  const std::size_t children = gameObject().childCount();
  return children > 0 ? children - 1 : 0;
}

plat::GameObject* Controller::ship(std::size_t index) const {
  return index < shipCount() ? gameObject().GetChild(index) : nullptr;
}

void Controller::Start() {
  speedList.assign(shipCount(), startSpeed);
  for (std::size_t i = 1; i < shipCount(); ++i) {
    plat::GameObject* s = ship(i);
    s->SetActive(false);
    s->setName(std::to_string(i));
  }
}

void Controller::StartPlayShow() {
  curIndex = 0;
  f.reset();
  if (const auto& camera = SceneCameras::current().mainCamera) {
    if (plat::GameObject* main = camera()) f = plat::Ref<FlareLayer>(main->GetComponent<FlareLayer>());
  }
  if (FlareLayer* layer = f.get()) layer->setEnabled(false);
  m_time = 0.0f;
}

void Controller::FixedUpdate() {
  const std::size_t count = std::min(shipCount(), speedList.size());
  if (count == 0) return;
  const float dt = engine().time().deltaTime();
  m_time += dt;
  if (m_time > interval && static_cast<std::size_t>(curIndex) + 1 < count) {
    m_time -= interval;
    ++curIndex;
    plat::GameObject* next = ship(static_cast<std::size_t>(curIndex));
    next->transform().setPosition(startPos);
    next->SetActive(true);
  }
  for (std::size_t i = 0; i <= static_cast<std::size_t>(curIndex) && i < count; ++i) {
    plat::Transform& pose = ship(i)->transform();
    pose.setPosition(pose.position() + pose.rotation() * plat::Vector3::forward * (speedList[i] * dt));
    speedList[i] -= acceleration;
  }
  plat::GameObject* last = ship(count - 1);
  if (last->activeSelf() && plat::Vector3::Distance(last->transform().position(), endPos) < kArrivalDistance) {
    Messenger::Broadcast(EGameEvent::E_Team_Introduction_Over);
  }
  for (std::size_t i = 0; i < count; ++i) {
    plat::GameObject* s = ship(i);
    if (!s->activeSelf() || speedList[i] >= kLeaveSpeed) continue;
    s->SetActive(false);
    if (i + 1 == count) {
      if (FlareLayer* layer = f.get()) layer->setEnabled(true);
      plat::Destroy(gameObject());
      return;
    }
  }
}
