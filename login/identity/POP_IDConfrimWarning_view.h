#pragma once
// The identity check's warning pop-up: the server's text as it stood when the
// pop-up was created.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_IDConfrimWarning_view;

class POP_IDConfrimWarning_model : public Corvane::UI::UIModel {
 public:
  explicit POP_IDConfrimWarning_model(plat::Ref<POP_IDConfrimWarning_view> view);

  plat::Ref<POP_IDConfrimWarning_view> m_view;
  plat::bind::Property<std::string> IDCardDestribeProperty;

  void RightButton();
};

class POP_IDConfrimWarning_view : public Corvane::UI::UIInterface {
 public:
  POP_IDConfrimWarning_view() = default;
  POP_IDConfrimWarning_view(const POP_IDConfrimWarning_view& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_IDConfrimWarning_view" for templates. Idempotent.
  static void Register();

  std::shared_ptr<POP_IDConfrimWarning_model> m_model;

  void Awake() override;
  // Destroys the pop-up.
  void back() override;
  void Clear() override {}
};
