#include "login/account/POP_Sucess_View.h"

#include <utility>

#include "platform/core/GameObject.h"

POP_Sucess_Model::POP_Sucess_Model(plat::Ref<POP_Sucess_View> view) : m_view(std::move(view)) {
  registerProperty("Msg", Msg);
  registerCommand("Close", [this] { Close(); });
}

void POP_Sucess_Model::Close() {
  Msg.set(std::string());
  if (POP_Sucess_View* view = m_view.get()) view->gameObject().SetActive(false);
}

void POP_Sucess_View::Awake() {
  m_model = std::make_shared<POP_Sucess_Model>(plat::Ref<POP_Sucess_View>(this));
  initContext(m_model);
}

void POP_Sucess_View::show(const Corvane::UI::UIArgs& args) {
  if (m_model && !args.empty()) m_model->Msg.set(Corvane::UI::ArgText(args[0]).value_or(""));
  UIInterface::show(args);
}
