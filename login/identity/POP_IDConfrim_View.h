#pragma once
// The identity pop-up: the server's explanation, a legal-name and an
// identity-number input with accepted/refused tips, confirm and decline. It
// listens for the verdict's events from its show until it closes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "login/identity/POP_IDConfrimManager.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class TextInput;
}

class POP_IDConfrim_View;

class POP_IDConfrim_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_IDConfrim_Model(plat::Ref<POP_IDConfrim_View> view);

  plat::Ref<POP_IDConfrim_View> m_view;
  // Unset until an input first loses the focus.
  std::optional<std::string> realName;
  std::optional<std::string> IDCard;

  plat::bind::Property<std::string> IDCardDescribeProperty;
  plat::bind::Property<bool> YesNameTipsProperty{false};
  plat::bind::Property<bool> NoNameTipsProperty{false};
  plat::bind::Property<bool> YesIDTipsProperty{false};
  plat::bind::Property<bool> NoIDTipsProperty{false};
  plat::bind::Property<bool> IDDestribeProperty{false};

  void RefreshIDIcon(IDConfrim state);
  void RefreshNameIcon(IDConfrim state);
  // Checks both inputs and sends them when both pass.
  void Comfrim();
  // Sends the refusal with two empty texts.
  void NoConfrim();
  void ExitPage();
};

class POP_IDConfrim_View : public Corvane::UI::UIInterface {
 public:
  POP_IDConfrim_View() = default;
  POP_IDConfrim_View(const POP_IDConfrim_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_IDConfrim_View" for templates. Idempotent.
  static void Register();

  std::shared_ptr<POP_IDConfrim_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  // Tips hidden, listeners (re)registered, the server's text shown. A repeated
  // show keeps one registration of each listener.
  void show(const Corvane::UI::UIArgs& args) override;
  // Removes the listeners and destroys the pop-up.
  void back() override;
  void Clear() override {}

  // Focus change of either input: on losing it both texts go to the model.
  void OnFinish(bool focused);

 private:
  plat::Ref<plat::ui::TextInput> nameInput_;
  plat::Ref<plat::ui::TextInput> idInput_;
  std::vector<Messenger::Subscription> listeners_;
};
