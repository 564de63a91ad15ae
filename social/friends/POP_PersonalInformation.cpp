/*
 * Ties the pop-up's lifetime to its model's: Awake creates the model, show starts its listeners
 * and fills it, and hide or OnDestroy stops them. The model must exist before show, which uses it
 * unchecked.
 */
#include "social/friends/POP_PersonalInformation.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/shell/UIArgs.h"

void POP_PersonalInformation::Register() {
  if (!plat::ui::TemplateRegistry::Has("POP_PersonalInformation")) {
    plat::ui::TemplateRegistry::Register<POP_PersonalInformation>("POP_PersonalInformation");
  }
}

void POP_PersonalInformation::Awake() {
  m_model = std::make_shared<POP_PersonalInfo_Model>(plat::Ref<POP_PersonalInformation>(this));
  initContext(m_model);
}

void POP_PersonalInformation::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void POP_PersonalInformation::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  m_model->AddListener();
  const bool* overMain = Corvane::UI::ArgAt<bool>(args, 0);
  m_model->IsMain.set(overMain && *overMain);
  // The model survives a hide, so the page and the invite mark are reset each time it is shown.
  m_model->TabIndex.set(POP_PersonalInfo_Model::TYPE_Person);
  m_model->IsAlreadySendInvite.set(false);
  m_model->RefreshPlayerInfoPage();
}

void POP_PersonalInformation::hide() {
  if (m_model) m_model->RemoveListener();
  UIInterface::hide();
}

void POP_PersonalInformation::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}
