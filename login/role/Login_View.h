#pragma once
// The role panel (panel tag Login): a new player names the role, picks a
// gender and a portrait and enters the home station; opened with the single
// argument true it renames an existing role and changes its portrait and
// gender. The view finds its widgets under the panel root; the model holds
// the bound state and the commands the template's buttons bind by name.
#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/timer/TimeEvent.h"
#include "login/role/HeadButton.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Player;
class Login_View;

namespace plat::ui {
class CenterOnChild;
class Label;
class TextInput;
}  // namespace plat::ui

class Login_Model : public Corvane::UI::UIModel {
 public:
  // Names of 16 or more 16-bit text units are refused before sending.
  static constexpr int kNameUnitLimit = 16;
  // The portrait chosen at first, and the first female portrait.
  static constexpr std::uint8_t kDefaultBoyHead = 4;
  static constexpr std::int16_t kDefaultGirlHead = 2;

  // The cost of the next name change, set by the rename reply and the server
  // information push; 0 before either.
  static inline std::int32_t ub = 0;

  explicit Login_Model(plat::Ref<Login_View> view);

  plat::bind::Property<bool> CanStartProperty{false};
  plat::bind::Property<bool> IsStartProperty{true};
  plat::bind::Property<bool> IsChangeNameProperty{false};
  plat::bind::Property<bool> InLoginProperty{false};
  plat::bind::Property<std::string> InputNameProperty;
  plat::bind::Property<std::int32_t> useUBProperty{0};
  plat::bind::Property<bool> InWaitProperty{false};
  plat::bind::Property<std::string> ErroMsgProperty;
  plat::bind::Property<std::int32_t> GenderProperty{1};
  plat::bind::ObservableList<HeadButton> GirlHeads;
  plat::bind::ObservableList<HeadButton> BoyHeads;

  bool IsStart() const { return IsStartProperty.get(); }
  void IsStart(bool v) { IsStartProperty.set(v); }
  bool IsChangeName() const { return IsChangeNameProperty.get(); }
  const std::string& InputName() const { return InputNameProperty.get(); }
  const std::string& ErroMsg() const { return ErroMsgProperty.get(); }
  std::int32_t Gender() const { return GenderProperty.get(); }

  plat::Ref<Login_View> m_view;
  std::size_t m_boyIndex = 0;
  std::size_t m_girlIndex = 0;
  std::uint8_t m_selHeadID = kDefaultBoyHead;
  std::shared_ptr<HeadButton> m_lastSelIcon;

  // Commands.
  void CheckName();
  void ChangeName();
  void CancelChangeName();
  void GenderClick();
  void LeftClick();
  void RightClick();
  void StartGame();

  // Rebuilds both portrait lists and their starting positions.
  void InitHeads();
  // Marks the input's forbidden characters; an empty input does nothing.
  void OnInput(const std::string& text);
  // Selects the portrait with that row id in the current gender's list;
  // below 1, not listed, or without its widget: nothing is selected.
  void SetIconSelected(std::int32_t sid);
  // The centred portrait widget, whose name is its position in the list.
  void OnIconSelected(plat::GameObject* item);
  void InitChangeName();
  void showSignInBox();
  void LOGIN_CHECK_NAME_RSP(bool success, const std::string& error);
  void START_GAME_RSP(bool success);

  // The list of the current gender.
  plat::bind::ObservableList<HeadButton>& currentHeads();
  std::size_t& currentIndex();

 private:
  // The refusal of a name before it is sent, or empty.
  std::string refuseName(const std::string& name) const;
  void selectAt(std::size_t position);
  void step(int delta);

  Messenger::Subscription movieFinished_;
};

class Login_View : public Corvane::UI::UIInterface {
 public:
  // The opening mission's row: held while the role still has its first name to choose.
  static constexpr std::int16_t kOpeningMissionRow = 10;

  // How many times the client has told the game server it entered.
  static inline std::int32_t LOGIN_COUNT = 0;
  static constexpr float kChangeNameDelaySeconds = 0.2f;
  static constexpr float kFadeOutSeconds = 5.0f;
  static constexpr float kFadeInSeconds = 3.0f;
  static constexpr float kFadeInDelaySeconds = 0.5f;

  Login_View() = default;
  // A copy keeps the template's settings only.
  Login_View(const Login_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "Login_View" for templates. Idempotent.
  static void Register();

  std::shared_ptr<Login_Model> m_model;
  plat::Ref<plat::ui::TextInput> m_inputBox;
  plat::Ref<plat::ui::CenterOnChild> m_boyCenterOn;
  plat::Ref<plat::ui::CenterOnChild> m_girlCenterOn;
  plat::Ref<plat::ui::Label> m_characterName;
  plat::Ref<plat::ui::Label> m_characterDesc;

  void Awake() override;
  void OnDestroy() override;

  // Arguments: none (new role) or one bool (true: change-name mode).
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override { hide(); }
  void Clear() override;

  void OnInput(const std::string& text);
  void openInput();
  void closeInput();
  void ReloadGame();
  void viewPlanet();
  void enterMain();
  void shakeCamera();
  // After the first snapshot of a later login the client tells the server again.
  static void HandlePlayerLoaded(const Player& player);
  // Adds 1 to LOGIN_COUNT and sends 3015/4.
  static void sendClientLogin();

  // The name and description labels show the row's texts.
  void showDescription(const std::string& nameKey, const std::string& describeKey);
  // Centres the gender's list on the portrait widget.
  void centerOn(bool girl, plat::GameObject& item);
  // Names every portrait widget after its position in its list.
  void nameItems();
  // Runs a change of the portrait lists with the lists inactive, so that new
  // cells wake only once they hold their portrait; then wakes the lists and
  // names the cells.
  void withListsAsleep(const std::function<void()>& change);
  // The fade to black, then the home station.
  void fadeToStation();
  void enterSpaceStation();

 private:
  void schedule(std::shared_ptr<DelyEvent>& slot, float seconds, std::function<void()> action);
  void cancelTimers();

  plat::ui::Connection boyCentered_;
  plat::ui::Connection girlCentered_;
  plat::bind::Subscription inputChanged_;
  std::vector<plat::bind::Subscription> selections_;
  Messenger::Subscription startReply_;
  Messenger::Subscription nameReply_;
  std::shared_ptr<DelyEvent> changeNameTimer_;
  std::shared_ptr<DelyEvent> fadeTimer_;
};
