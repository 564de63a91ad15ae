#pragma once
// The level-up pop-up's widgets over its behaviour (POP_Upgrade): the level,
// up to three reward slots (icon and amount) and a close button. The view owns
// the behaviour, is its screen and ticks it once per frame.
#include <array>
#include <memory>
#include <string>

#include "hub/popups/UpgradePopup.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_Upgrade_View;

class POP_Upgrade_ViewModel : public Corvane::UI::UIModel {
 public:
  static constexpr std::size_t kAwardSlots = 3;

  explicit POP_Upgrade_ViewModel(plat::Ref<POP_Upgrade_View> owner);

  // Copies the behaviour's current page into the properties.
  void Refresh(const POP_Upgrade& popup);

  plat::Ref<POP_Upgrade_View> view;
  plat::bind::Property<std::string> LevelProperty;
  std::array<plat::bind::Property<bool>, kAwardSlots> AwardShown;
  std::array<plat::bind::Property<std::string>, kAwardSlots> AwardIcon;
  std::array<plat::bind::Property<std::string>, kAwardSlots> AwardValue;
};

class POP_Upgrade_View : public Corvane::UI::UIInterface, public UpgradePopupScreen {
 public:
  std::shared_ptr<POP_Upgrade_ViewModel> model;

  POP_Upgrade_View() = default;
  POP_Upgrade_View(const POP_Upgrade_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_Upgrade_View" for templates. Idempotent.
  static void Register();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Opens a new level-up pop-up from the template "POP_Upgrade" under the panel
  // manager's object and shows it; null, with a warning, when it cannot.
  static POP_Upgrade_View* PlayerUpgradeHandler();

  // Starts the pop-up (the behaviour's show).
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override { close(); }
  void Clear() override {}

  // The close button: ignored during the first second.
  void close();

  POP_Upgrade* popup() { return popup_.get(); }

  // The behaviour's screen.
  void SetPanelShown(bool shown) override;
  void PlayAnimation() override;
  void Destroy() override;

 private:
  std::unique_ptr<POP_Upgrade> popup_;
};
