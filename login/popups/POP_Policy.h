#pragma once
// The privacy-policy pop-up: the player ticks the agreement, may open the
// user agreement and the privacy policy, and accepts or refuses. The overlay
// makes it on the login panel's consent gate and hands it both actions;
// either button runs its action and closes the pop-up for good.
#include <functional>
#include <memory>
#include <string>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/PopupContracts.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_Policy;

class POP_Policy_Model : public Corvane::UI::UIModel {
 public:
  // The maker's pages; the host is a deployment setting (SetPageHost).
  static constexpr const char* kAgreementPath = "/agreements/";
  static constexpr const char* kPolicyPath = "/policy/";
  static constexpr const char* kDefaultPageHost = "https://www.corvane.example";

  explicit POP_Policy_Model(plat::Ref<POP_Policy> view);

  // The scheme and host the two pages are served from.
  static void SetPageHost(std::string host);
  static const std::string& PageHost();

  plat::Ref<POP_Policy> m_view;
  std::function<void()> cancel;
  std::function<void()> action;
  std::string URL;

  plat::bind::Property<bool> AgreeProperty{false};
  plat::bind::Property<bool> Agree1Property{false};
  plat::bind::Property<bool> Agree2Property{false};
  bool Agree() const { return AgreeProperty.get(); }
  bool Agree1() const { return Agree1Property.get(); }
  bool Agree2() const { return Agree2Property.get(); }

  void leftButton();
  void rightButton();
  void AgreeClick();
  void Hyperlinks1();
  void Hyperlinks2();
  // An address the server sent: a refusal shows its text as a warning.
  void OnUrl(bool success, const std::string& text);

 private:
  void openLink(plat::bind::Property<bool>& mark, const char* label, const char* path);
};

class POP_Policy : public Corvane::UI::UIInterface, public Corvane::UI::PolicyPopup {
 public:
  POP_Policy() = default;
  POP_Policy(const POP_Policy& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_Policy" for templates. Idempotent.
  static void Register();

  std::shared_ptr<POP_Policy_Model> m_model;

  void Awake() override;
  void OnDestroy() override;

  void SetAction(std::function<void()> cancel, std::function<void()> action) override;
  // Stops listening and destroys the pop-up.
  void hide() override;
  void back() override {}
  void Clear() override {}

  // Greys the first active label named so under the pop-up.
  void greyLabel(const std::string& name);

 private:
  Messenger::Subscription urlReply_;
};
