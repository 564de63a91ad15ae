#pragma once
// The success toast ("POP_Success") that the overlay raises for confirmations.
// It stays built between toasts; Close only deactivates it.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_Sucess_View;

class POP_Sucess_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_Sucess_Model(plat::Ref<POP_Sucess_View> view);

  plat::Ref<POP_Sucess_View> m_view;
  plat::bind::Property<std::string> Msg;

  void Close();
};

class POP_Sucess_View : public Corvane::UI::UIInterface {
 public:
  POP_Sucess_View() = default;
  POP_Sucess_View(const POP_Sucess_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_Sucess_Model> m_model;

  void Awake() override;
  // Argument: the message (unchanged).
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
};
