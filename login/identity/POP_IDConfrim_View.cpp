#include "login/identity/POP_IDConfrim_View.h"

#include <utility>

#include "login/account/AccountForm.h"
#include "login/identity/IdentityChecks.h"
#include "login/identity/POP_IDConfrimWarning_view.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ui/popups/PopupViewRegistry.h"

POP_IDConfrim_Model::POP_IDConfrim_Model(plat::Ref<POP_IDConfrim_View> view) : m_view(std::move(view)) {
  registerProperty("IDCardDescribe", IDCardDescribeProperty);
  registerProperty("YesNameTips", YesNameTipsProperty);
  registerProperty("NoNameTips", NoNameTipsProperty);
  registerProperty("YesIDTips", YesIDTipsProperty);
  registerProperty("NoIDTips", NoIDTipsProperty);
  registerProperty("IDDestribe", IDDestribeProperty);
  registerCommand("Comfrim", [this] { Comfrim(); });
  registerCommand("NoConfrim", [this] { NoConfrim(); });
  registerCommand("NoComfrim", [this] { ExitPage(); });
  registerCommand("ExitPage", [this] { ExitPage(); });
}

void POP_IDConfrim_Model::RefreshIDIcon(IDConfrim state) {
  YesIDTipsProperty.set(state == IDConfrim::right);
  NoIDTipsProperty.set(state == IDConfrim::mistake);
  IDDestribeProperty.set(state == IDConfrim::mistake);
}

void POP_IDConfrim_Model::RefreshNameIcon(IDConfrim state) {
  YesNameTipsProperty.set(state == IDConfrim::right);
  NoNameTipsProperty.set(state == IDConfrim::mistake);
}

void POP_IDConfrim_Model::Comfrim() {
  if (!realName) RefreshNameIcon(IDConfrim::hide);
  if (!IDCard) RefreshIDIcon(IDConfrim::hide);
  if (!realName || !IDCard) return;
  const bool numberOk = IsIdCardNumber(*IDCard);
  const bool nameOk = HasLegalNameCharacter(*realName);
  RefreshIDIcon(numberOk ? IDConfrim::right : IDConfrim::mistake);
  RefreshNameIcon(nameOk ? IDConfrim::right : IDConfrim::mistake);
  if (numberOk && nameOk) POP_IDConfrimManager::SendIDCardMessenger(*IDCard, *realName, true);
}

void POP_IDConfrim_Model::NoConfrim() { POP_IDConfrimManager::SendIDCardMessenger({}, {}, false); }

void POP_IDConfrim_Model::ExitPage() {
  if (POP_IDConfrim_View* view = m_view.get()) view->back();
}

void POP_IDConfrim_View::Register() { RegisterPopupView<POP_IDConfrim_View>("POP_IDConfrim_View"); }

void POP_IDConfrim_View::Awake() {
  m_model = std::make_shared<POP_IDConfrim_Model>(plat::Ref<POP_IDConfrim_View>(this));
  initContext(m_model);
  nameInput_ = FindInput(gameObject(), "Name/UIInput");
  idInput_ = FindInput(gameObject(), "IDCard/UIInput");
  plat::Ref<POP_IDConfrim_View> self(this);
  auto onFocus = [self](bool focused) {
    if (POP_IDConfrim_View* view = self.get()) view->OnFinish(focused);
  };
  WatchInput(nameInput_, onFocus);
  WatchInput(idInput_, onFocus);
}

void POP_IDConfrim_View::OnDestroy() { listeners_.clear(); }

void POP_IDConfrim_View::OnFinish(bool focused) {
  if (focused || !m_model) return;
  m_model->realName = InputText(nameInput_);
  m_model->IDCard = InputText(idInput_);
}

void POP_IDConfrim_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  POP_IDConfrim_Model* model = m_model.get();
  if (!model) return;
  model->RefreshIDIcon(IDConfrim::hide);
  model->RefreshNameIcon(IDConfrim::hide);
  // The server may ask again while the pop-up is open: replace, never add.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::Colse_IDCardPanel, Listener<bool>(this, "ColseIDCardPanel", [model](const bool& close) {
        if (close) model->ExitPage();
        POP_IDConfrimManager::Open<POP_IDConfrimWarning_view>(POP_IDConfrimManager::kWarningPopup);
      })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::Set_IDCard_Show,
      Listener<IDConfrim>(this, "RefreshIDIcon", [model](const IDConfrim& state) { model->RefreshIDIcon(state); })));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::NoComfrim,
                                                 Listener<>(this, "NoComfrim", [model] { model->ExitPage(); })));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::ConfirmTimeUp,
                                                 Listener<>(this, "ConfirmTimeUp", [model] { model->ExitPage(); })));
  model->IDCardDescribeProperty.set(POP_IDConfrimManager::IDCardString);
}

void POP_IDConfrim_View::back() {
  listeners_.clear();
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
