#pragma once
// The profile pop-up (POP_PersonalInformation, 65): it makes its
// model when it wakes; show (first argument: opened over the main screen, a bool)
// listens, opens the profile page and fills it; hide stops listening; ExitPage hides
// and destroys it, so that the next profile reply builds a new one.
#include <memory>

#include "platform/core/Ref.h"
#include "social/friends/POP_PersonalInfo_Model.h"
#include "ui/shell/UIInterface.h"

class POP_PersonalInformation : public Corvane::UI::UIInterface {
 public:
  POP_PersonalInformation() = default;
  POP_PersonalInformation(const POP_PersonalInformation& other) : UIInterface(other) {}

  // Makes the view nameable in templates. Idempotent.
  static void Register();

  std::shared_ptr<POP_PersonalInfo_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  void ExitPage();
};
