#pragma once
// The camp war panel: the notice, the countdown to the next opening, the
// sign-up button (sign up or cancel), and links to the last result, the camp
// war store and the guide. Entered when the camp war information arrives.
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class GalaxyBattle_View;

class GalaxyBattle_Model : public Corvane::UI::UIModel {
 public:
  // The sign-up button's colours: signed up (it cancels), not signed up.
  static constexpr const char* kCancelColor = "dc3d3d";
  static constexpr const char* kSignUpColor = "2f7938";
  // The camp war store's kind, as the match store takes it.
  static constexpr int kCampWarStore = 2;
  // The guide's kind for the camp war.
  static constexpr int kCampWarGuide = 2;

  explicit GalaxyBattle_Model(plat::Ref<GalaxyBattle_View> view);

  plat::bind::Property<std::string> NoticeProperty;
  plat::bind::Property<std::string> LeftBtnTextProperty;
  plat::bind::Property<std::string> LeftBtnColorProperty{kSignUpColor};
  plat::bind::Property<std::string> TimeProperty;

  // Cancels (after the dialog) when signed up, else signs up.
  void GalaxySginIn();
  // The cached result panel, or the server asked for the last result.
  void ShowEnd();
  void OpenStore();
  void Help();
  void Back();

  // The sign-up button and the notice from the manager's state.
  void RefreshPage();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }

 private:
  plat::Ref<GalaxyBattle_View> view_;
  std::vector<Messenger::Subscription> listeners_;
};

class GalaxyBattle_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kRefreshTime = "RefreshTime";

  std::shared_ptr<GalaxyBattle_Model> model;

  GalaxyBattle_View() = default;
  GalaxyBattle_View(const GalaxyBattle_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  // Its arguments are ignored.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // Back to the battle-mode hub with a fresh history.
  void back() override;
  void Clear() override {}

  void StartRefreshTimeCoroutine();

 private:
  plat::Routine RefreshTime();
};
