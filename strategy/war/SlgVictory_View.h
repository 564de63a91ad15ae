#pragma once
// The war victory screen "SlgVictory" in its least form: claiming the player's
// war award once. The corps and player rankings come later.
#include <memory>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class SlgVictory_View;

class SlgVictory_Model : public Corvane::UI::UIModel {
 public:
  explicit SlgVictory_Model(plat::Ref<SlgVictory_View> view);

  // The player's award has been claimed (set when the claim's reply announces it).
  plat::bind::Property<bool> ReceivedProperty{false};

  // Unless received, claims the award with the model's world-war flag and
  // plays the claim effect at the award button.
  void GetAward();
  // The claim's reply arrived.
  void ShowEffect() { ReceivedProperty.set(true); }

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

 private:
  plat::Ref<SlgVictory_View> view_;
  std::vector<Messenger::Subscription> listeners_;
};

class SlgVictory_View : public Corvane::UI::UIInterface {
 public:
  // Where the award button sits under the panel.
  static constexpr const char* kReceivedBtnPath = "layout/PersonalInfo/Info1/GetAward/GetAward";

  std::shared_ptr<SlgVictory_Model> model;

  SlgVictory_View() = default;
  SlgVictory_View(const SlgVictory_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void back() override;
  void Clear() override {}

  // The award button, or the panel itself when the template has none.
  plat::GameObject& receivedBtn();
};
