#include "login/popups/POP_Policy.h"

#include <utility>

#include "login/popups/PolicyPages.h"
#include "login/role/RegisterView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/UrlOpener.h"
#include "ui/services/SceneWalk.h"
#include "ui/shell/UITopManager.h"

namespace {

std::string& pageHost() {
  static std::string host = POP_Policy_Model::kDefaultPageHost;
  return host;
}

void run(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

POP_Policy_Model::POP_Policy_Model(plat::Ref<POP_Policy> view) : m_view(std::move(view)) {
  registerProperty("Agree", AgreeProperty);
  registerProperty("Agree1", Agree1Property);
  registerProperty("Agree2", Agree2Property);
  registerCommand("leftButton", [this] { leftButton(); });
  registerCommand("rightButton", [this] { rightButton(); });
  registerCommand("AgreeClick", [this] { AgreeClick(); });
  registerCommand("Hyperlinks1", [this] { Hyperlinks1(); });
  registerCommand("Hyperlinks2", [this] { Hyperlinks2(); });
}

void POP_Policy_Model::SetPageHost(std::string host) { pageHost() = std::move(host); }
const std::string& POP_Policy_Model::PageHost() { return pageHost(); }

void POP_Policy_Model::leftButton() {
  // The view may go with the action, so it is held across the call.
  plat::Ref<POP_Policy> view = m_view;
  run(cancel);
  if (POP_Policy* v = view.get()) v->hide();
}

void POP_Policy_Model::rightButton() {
  plat::Ref<POP_Policy> view = m_view;
  run(action);
  if (POP_Policy* v = view.get()) v->hide();
}

void POP_Policy_Model::AgreeClick() { AgreeProperty.set(!Agree()); }

void POP_Policy_Model::openLink(plat::bind::Property<bool>& mark, const char* label, const char* path) {
  mark.set(true);
  if (POP_Policy* view = m_view.get()) view->greyLabel(label);
  plat::ui::OpenUrl(PageHost() + path);
}

void POP_Policy_Model::Hyperlinks1() { openLink(Agree1Property, "hp1", kAgreementPath); }
void POP_Policy_Model::Hyperlinks2() { openLink(Agree2Property, "hp2", kPolicyPath); }

void POP_Policy_Model::OnUrl(bool success, const std::string& text) { ShowServerPage(success, text, URL); }

void POP_Policy::Register() {
  static const bool registered = [] {
    RegisterPanelView<POP_Policy>("POP_Policy");
    return true;
  }();
  (void)registered;
}

void POP_Policy::Awake() {
  m_model = std::make_shared<POP_Policy_Model>(plat::Ref<POP_Policy>(this));
  initContext(m_model);
  POP_Policy_Model* model = m_model.get();
  urlReply_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_URL_RSP, Listener<bool, std::string>(this, "OnUrl", [model](const bool& ok, const std::string& text) {
        model->OnUrl(ok, text);
      })));
}

void POP_Policy::OnDestroy() { urlReply_.reset(); }

void POP_Policy::SetAction(std::function<void()> cancel, std::function<void()> action) {
  if (!m_model) return;
  m_model->cancel = std::move(cancel);
  m_model->action = std::move(action);
}

void POP_Policy::hide() {
  urlReply_.reset();
  if (!gameObject().destroying()) plat::Destroy(gameObject());
  UIInterface::hide();
}

void POP_Policy::greyLabel(const std::string& name) {
  for (plat::ui::Label* label : ComponentsInActiveTree<plat::ui::Label>(gameObject())) {
    if (label->enabled() && label->gameObject().name() == name) {
      label->color = plat::Color::grey;
      return;
    }
  }
}
