/*
 * Ties the pop-up's game object to its model, which is created in Awake, opened by show and closed
 * by hide. Typed counts flow from the input field to the model, and SetCountText writes back to
 * the field.
 */
#include "base/shipyard/plans/POP_OneBtnBuildShips.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/TemplateRegistry.h"

void POP_OneBtnBuildShips_View::Awake() {
  plat::GameObject* input = gameObject().FindChild("SelectShipsPage/Input");
  countInput = plat::Ref<plat::ui::TextInput>(input ? input->GetComponent<plat::ui::TextInput>() : nullptr);
  m_model = std::make_shared<POP_OneBtnBuildShips_Model>(plat::Ref<POP_OneBtnBuildShips_View>(this));
  if (countInput) {
    // The model goes with the view, so the connection never outlives it.
    countChanged_ = countInput->onChange.connect([model = m_model.get()](const std::string& text) { model->CountTyped(text); });
  }
  initContext(m_model);
}

void POP_OneBtnBuildShips_View::OnDestroy() {
  // Covers an object destroyed without being hidden first; its listeners would otherwise keep
  // calling into the model.
  if (m_model) m_model->RemoveListener();
}

void POP_OneBtnBuildShips_View::show(const Corvane::UI::UIArgs&) {
  UIInterface::show({});
  m_model->Open();
}

void POP_OneBtnBuildShips_View::hide() {
  m_model->Close();
  UIInterface::hide();
}

void POP_OneBtnBuildShips_View::Close() {
  // Hiding comes first so that the model discards an open edit and drops its listeners before the
  // object goes.
  hide();
  plat::Destroy(gameObject());
}

void POP_OneBtnBuildShips_View::SetCountText(const std::string& text) {
  if (countInput) countInput->setValue(text);
}

void POP_OneBtnBuildShips_View::Register() {
  plat::ui::TemplateRegistry::Register<POP_OneBtnBuildShips_View>("POP_OneBtnBuildShips_View");
}
