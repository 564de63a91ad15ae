#pragma once
// The level-up pop-up's widgets over its behaviour (POP_Upgrade): the level,
// up to three reward slots (icon and amount) and a close button. The owner
// attaches the behaviour's hooks; the view adds its own show and hide and
// ticks the behaviour once per frame.
#include <array>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "player/popups/UpgradePopup.h"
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

class POP_Upgrade_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<POP_Upgrade_ViewModel> model;

  POP_Upgrade_View() = default;
  POP_Upgrade_View(const POP_Upgrade_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_Upgrade_View" for templates. Idempotent.
  static void Register();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Builds the behaviour on the hooks; the panel-shown and destroy hooks are
  // wrapped so the widgets follow the behaviour and the object goes with it.
  void attach(UpgradePopupHooks hooks);
  // Starts the pop-up (the behaviour's show).
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override { close(); }
  void Clear() override {}

  // The close button: ignored during the first second.
  void close();

  POP_Upgrade* popup() { return popup_.get(); }

 private:
  std::unique_ptr<POP_Upgrade> popup_;
};
