#include "login/identity/POP_IDCardWait.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/shell/UIModel.h"

void POP_IDCardWait::Register() {
  static const bool registered = [] {
    plat::ui::TemplateRegistry::Register<POP_IDCardWait>("POP_IDCardWait");
    return true;
  }();
  (void)registered;
}

void POP_IDCardWait::Awake() {
  if (plat::GameObject* child = gameObject().FindChild("state")) state = plat::Ref<plat::GameObject>(*child);
  initContext(std::make_shared<Corvane::UI::UIModel>());
}

void POP_IDCardWait::Show() {
  UIInterface::show({});
  Start_Wait();
}

void POP_IDCardWait::Start_Wait() {
  Stop_Wait();
  if (plat::GameObject* child = state.get()) child->SetActive(false);
  waiting_ = true;
  elapsed_ = 0;
}

void POP_IDCardWait::Stop_Wait() { waiting_ = false; }

void POP_IDCardWait::Update() {
  if (!waiting_) return;
  elapsed_ += engine().time().deltaTime();
  if (elapsed_ < waitTime) return;
  waiting_ = false;
  if (plat::GameObject* child = state.get()) child->SetActive(true);
}

void POP_IDCardWait::Close() {
  Stop_Wait();
  plat::GameObject& self = gameObject();
  self.SetActive(false);
  if (!self.destroying()) plat::Destroy(self);
}
