#include "login/identity/POP_IDConfrimWarning_view.h"

#include <utility>

#include "login/identity/POP_IDConfrimManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ui/popups/PopupViewRegistry.h"

POP_IDConfrimWarning_model::POP_IDConfrimWarning_model(plat::Ref<POP_IDConfrimWarning_view> view)
    : m_view(std::move(view)) {
  registerProperty("IDCardDestribe", IDCardDestribeProperty);
  registerCommand("RightButton", [this] { RightButton(); });
  IDCardDestribeProperty.set(POP_IDConfrimManager::IDCardString);
}

void POP_IDConfrimWarning_model::RightButton() {
  if (POP_IDConfrimWarning_view* view = m_view.get()) view->back();
}

void POP_IDConfrimWarning_view::Register() {
  RegisterPopupView<POP_IDConfrimWarning_view>("POP_IDConfrimWarning_view");
}

void POP_IDConfrimWarning_view::Awake() {
  m_model = std::make_shared<POP_IDConfrimWarning_model>(plat::Ref<POP_IDConfrimWarning_view>(this));
  initContext(m_model);
}

void POP_IDConfrimWarning_view::back() {
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
