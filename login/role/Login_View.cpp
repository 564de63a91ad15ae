/*
 * Runs the panel where a player picks gender, portrait and name for a new role, or changes them
 * later. The view finds the widgets and owns the timers, reply listeners and scene calls; the
 * model holds the bound state and the commands and reaches the view through a reference that may
 * be null. For a new role an accepted name leads to StartGame, whose reply starts a fade to the
 * main screen; an accepted rename just steps back. Portrait choices meet in OnIconSelected, which
 * reads a cell's position from the name that nameItems gave it.
 */
#include "login/role/Login_View.h"

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "login/role/CharacterPortraits.h"
#include "login/role/RegisterView.h"
#include "login/role/RoleRequests.h"
#include "login/role/RoleServices.h"
#include "login/role/StationScene.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Utf16Ops.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

namespace {

using HeadList = plat::bind::ObservableList<HeadButton>;

// Paths below the panel's root object. Awake warns when the input or a portrait list is missing;
// the two labels are optional, and showDescription skips one that was not found.
constexpr std::string_view kInputPath = "Layout/Box/InputBox";
constexpr std::string_view kBoyListPath = "Layout/Box/Head/BoyHeadList/List";
constexpr std::string_view kGirlListPath = "Layout/Box/Head/GirlHeadList/List";
constexpr std::string_view kNamePath = "Layout/Box/Describe/Name";
constexpr std::string_view kDescribePath = "Layout/Box/Describe/Describe";
// The portrait cell, a template of its own so that its bindings never resolve
// against the panel's model.
constexpr std::string_view kHeadButtonTemplate = "Login_HeadButton";

// Characters a role name may not hold, each as its UTF-8 text.
constexpr std::array<std::string_view, 37> kForbidden = {
    "\\", ";", ":", "~", "`", "!", "@", "#", "%", "&", "(", ")", "=",
    "{", "}", "|", "'", "<", ">", ",", "/", "$", "^", "*", "+", "?",
    "\"", "[", "]", "\uFF0C", "\u3002", "\u3001", "\uFF1F", "\uFF1A", "\uFF1B", "\u201D", "\u201C"};

// A plain byte search is enough for the multi-byte entries too: in valid UTF-8 a whole character's
// bytes cannot match across the boundary of two others.
bool hasForbidden(std::string_view text) {
  for (std::string_view c : kForbidden) {
    if (text.find(c) != std::string_view::npos) return true;
  }
  return false;
}

// Null until a player record exists, so callers test it. The pointer does not own the record;
// fetch it again rather than storing it.
Player* player() { return Player::player.get(); }

bool missionsHoldOpening() {
  const Player* p = player();
  return p && p->Missions() && p->Missions()->contains(Login_View::kOpeningMissionRow);
}

// The station a colonize ship can leave from: free, in any ranking variant.
std::optional<std::int32_t> freeStation() {
  Player* p = player();
  if (!p) return std::nullopt;
  for (const auto& station : p->ColonizeStationList()) {
    // Only the last digit is compared, so states 4 and 14 count as the same. The sign is tested
    // first because -10 % 10 is also 0.
    if (station && station->state >= 0 && station->state % 10 == Player::CS_FREE) return station->uid;
  }
  return std::nullopt;
}

Corvane::UI::UIManager* panels() { return Corvane::UI::UIManager::Instance(); }

// Makes new buttons each time, so positions and cell objects taken from the former list no longer
// apply.
void fillHeads(HeadList& list, const CharacterPortraits::List& rows) {
  list.clear();
  for (const auto& row : rows) list.add(std::make_shared<HeadButton>(row->sid));
}

// Position of the row in the list; 0 when it is not there.
std::size_t positionOf(const HeadList& list, std::int16_t sid) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list.at(i)->m_index == sid) return i;
  }
  return 0;
}

// Built anew for each request, so it takes the send hook that the services hold at that moment.
RoleRequests requests() { return RoleRequests(roleServices().send); }

// The list binding that makes a centring list's cells: on the list or beside it.
plat::ui::ItemsSourceBinding* cellsOf(const plat::ui::CenterOnChild* centring) {
  if (!centring) return nullptr;
  const plat::GameObject& list = centring->gameObject();
  if (auto* own = list.GetComponent<plat::ui::ItemsSourceBinding>()) return own;
  return list.parent() ? list.parent()->GetComponent<plat::ui::ItemsSourceBinding>() : nullptr;
}

}  // namespace

// ---- model ----

Login_Model::Login_Model(plat::Ref<Login_View> view) : m_view(std::move(view)) {
  registerProperty("CanStart", CanStartProperty);
  registerProperty("IsStart", IsStartProperty);
  registerProperty("IsChangeName", IsChangeNameProperty);
  registerProperty("InLogin", InLoginProperty);
  registerProperty("InputName", InputNameProperty);
  registerProperty("useUB", useUBProperty);
  registerProperty("InWait", InWaitProperty);
  registerProperty("ErroMsg", ErroMsgProperty);
  registerProperty("Gender", GenderProperty);
  registerCollection("GirlHeads", GirlHeads);
  registerCollection("BoyHeads", BoyHeads);
  registerCommand("CheckName", [this] { CheckName(); });
  registerCommand("ChangeName", [this] { ChangeName(); });
  registerCommand("CancelChangeName", [this] { CancelChangeName(); });
  registerCommand("GenderClick", [this] { GenderClick(); });
  registerCommand("LeftClick", [this] { LeftClick(); });
  registerCommand("RightClick", [this] { RightClick(); });
  registerCommand("StartGame", [this] { StartGame(); });
  // These two names can be bound like the other commands, but their actions do nothing.
  registerCommand("NameClick", [] {});
  registerCommand("ChangeIcon", [] {});

  if (const Player* p = player()) InputNameProperty.set(p->roleName);
  InitHeads();
  movieFinished_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_MovieFinished, Listener<>(this, "showSignInBox", [this] { showSignInBox(); })));
}

// Any gender other than 2 uses the boys' list, an unset one included. currentIndex follows the
// same rule, so list and position always belong together.
HeadList& Login_Model::currentHeads() { return Gender() == 2 ? GirlHeads : BoyHeads; }
std::size_t& Login_Model::currentIndex() { return Gender() == 2 ? m_girlIndex : m_boyIndex; }

// Refills both lists and puts each remembered position on the default portrait. For a rename the
// player's own portrait then replaces the default in the list that holds it; the other list keeps
// its default. IsChangeName must therefore be set before this runs, as show does.
void Login_Model::InitHeads() {
  fillHeads(GirlHeads, CharacterPortraits::GetGirls());
  fillHeads(BoyHeads, CharacterPortraits::GetBoys());
  m_girlIndex = positionOf(GirlHeads, kDefaultGirlHead);
  m_boyIndex = positionOf(BoyHeads, kDefaultBoyHead);
  const Player* p = player();
  if (!IsChangeName() || !p) return;
  const auto own = static_cast<std::int16_t>(p->iconIndex);
  for (auto* list : {&GirlHeads, &BoyHeads}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (list->at(i)->m_index == own) (list == &GirlHeads ? m_girlIndex : m_boyIndex) = i;
    }
  }
}

// Gives feedback while typing and changes nothing but the message. Empty text returns early, so a
// message already shown, such as the refusal of an empty name, stays when the box is cleared.
void Login_Model::OnInput(const std::string& text) {
  if (text.empty()) return;
  ErroMsgProperty.set({});
  if (hasForbidden(text)) ErroMsgProperty.set(Corvane::UI::Localize("IllegalCharacter"));
}

// Returns the localised reason, or an empty string when the name may be sent. Length is counted in
// UTF-16 units, so a character outside the basic plane, such as most emoji, counts as two. The
// limit itself is refused: with a limit of 10, nine units pass and ten do not.
std::string Login_Model::refuseName(const std::string& name) const {
  if (name.empty()) return Corvane::UI::Localize("noInputAnything");
  if (plat::text::Utf16Length(name) >= kNameUnitLimit) return Corvane::UI::Localize("NametoLang");
  return {};
}

void Login_Model::CheckName() {
  const std::string name = InputName();
  if (std::string refusal = refuseName(name); !refusal.empty()) {
    ErroMsgProperty.set(std::move(refusal));
    return;
  }
  // Set only after the local checks, since a refused name sends no request and would get no reply
  // to clear the flag. LOGIN_CHECK_NAME_RSP clears it.
  InWaitProperty.set(true);
  const auto gender = static_cast<std::uint8_t>(Gender());
  // The player record takes the chosen gender and portrait before the request is sent, not when
  // the reply arrives.
  if (Player* p = player()) {
    p->gender = gender;
    p->iconIndex = m_selHeadID;
  }
  requests().CheckName(name, m_selHeadID, gender);
}

void Login_Model::ChangeName() {
  const std::string name = InputName();
  if (std::string refusal = refuseName(name); !refusal.empty()) {
    ErroMsgProperty.set(std::move(refusal));
    return;
  }
  InWaitProperty.set(true);
  requests().ChangeName(name, m_selHeadID, static_cast<std::uint8_t>(Gender()));
}

void Login_Model::CancelChangeName() {
  if (auto* manager = panels()) manager->Back();
}

// Ends the wait for both uses of the panel. A failure reopens the input and shows the server's
// text, so the player can try again. A success locks the input, then starts the game for a new
// role or goes back to the previous panel for a rename.
void Login_Model::LOGIN_CHECK_NAME_RSP(bool success, const std::string& error) {
  InWaitProperty.set(false);
  Login_View* view = m_view.get();
  if (!success) {
    if (view) view->openInput();
    ErroMsgProperty.set(error);
    return;
  }
  if (view) view->closeInput();
  ErroMsgProperty.set({});
  CanStartProperty.set(true);
  if (!IsChangeName()) {
    StartGame();
  } else if (auto* manager = panels()) {
    manager->Back();
  }
}

// Without a free station the port preparation is skipped, but the start request is still sent. The
// panel changes only when START_GAME_RSP reports success.
void Login_Model::StartGame() {
  IsStart(true);
  if (auto uid = freeStation()) callIfSet(stationScene().prepareColonizePort, *uid);
  requests().StartGame();
}

void Login_Model::START_GAME_RSP(bool success) {
  if (!success) return;
  if (Login_View* view = m_view.get()) view->fadeToStation();
}

void Login_Model::showSignInBox() {
  IsStart(false);
  callIfSet(stationScene().skyBox, SkyLight::MainStation);
  SetIconSelected(kDefaultBoyHead);
}

// Selects by row id, not by list position, and only within the current gender's list. Ids below 1
// are ignored, which lets selectAt pass 0 for "no button". The button needs its cell object,
// because the selection goes on through that object's name.
void Login_Model::SetIconSelected(std::int32_t sid) {
  if (sid < 1) return;
  for (const auto& button : currentHeads().items()) {
    if (button->m_index != sid) continue;
    plat::GameObject* item = button->itemObject.get();
    if (!item) {
      plat::log::warning(fmt::format("{} is null", sid));
      return;
    }
    OnIconSelected(item);
    return;
  }
}

void Login_Model::OnIconSelected(plat::GameObject* item) {
  if (!item) return;
  const std::string& name = item->name();
  std::size_t position = 0;
  // The whole name must be a number: "12" selects position 12, while "12a", "Cell" or an empty
  // name is ignored.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), position);
  if (error != std::errc() || end != name.data() + name.size()) return;
  HeadList& list = currentHeads();
  auto button = list.at(position);
  if (!button) return;
  // One choice can arrive twice, from a centring event and from a direct call, and the repeat
  // stops here. Clearing m_lastSelIcon is how GenderClick and InitChangeName force the selection
  // through even when the id is unchanged.
  if (button->m_index == m_selHeadID && m_lastSelIcon) return;
  m_selHeadID = static_cast<std::uint8_t>(button->m_index);
  if (m_lastSelIcon && m_lastSelIcon != button) m_lastSelIcon->Toggle(false);
  // The view listens for selection changes on both lists and answers by centring the list on the
  // chosen cell, so this line can move the list as well.
  list.setSelectedItem(button.get());
  currentIndex() = position;
  m_lastSelIcon = button;
  button->Toggle(true);
  auto row = CharacterPortraits::Get(button->m_index);
  if (Login_View* view = m_view.get(); view && row) view->showDescription(row->name, row->describe);
}

void Login_Model::selectAt(std::size_t position) {
  auto button = currentHeads().at(position);
  SetIconSelected(button ? button->m_index : 0);
}

// Gender 1 becomes 2 and everything else becomes 1. It is switched before selectAt, which then
// works on the other list at the position remembered for it.
void Login_Model::GenderClick() {
  GenderProperty.set(Gender() == 1 ? 2 : 1);
  m_lastSelIcon.reset();
  selectAt(currentIndex());
}

void Login_Model::step(int delta) {
  HeadList& list = currentHeads();
  if (list.empty()) return;
  const std::size_t count = list.size();
  // The remainder brings a remembered position back into range if the list has become shorter. The
  // step then wraps at both ends: with five portraits, left from 0 gives 4 and right from 4 gives
  // 0.
  const std::size_t at = currentIndex() % count;
  const std::size_t position = delta < 0 ? (at == 0 ? count - 1 : at - 1) : (at + 1) % count;
  auto button = list.at(position);
  if (Login_View* view = m_view.get(); view && button->itemObject) {
    view->centerOn(&list == &GirlHeads, *button->itemObject);
  }
  // Selected directly as well, so the choice does not depend on the centring call; if that already
  // selected the button, OnIconSelected ignores the repeat.
  SetIconSelected(button->m_index);
}

void Login_Model::LeftClick() { step(-1); }
void Login_Model::RightClick() { step(1); }

// Runs from the timer that show starts for a rename. The gender is taken over first, because it
// decides which list and position selectAt uses; a stored value other than 1 or 2 leaves the
// current gender in place.
void Login_Model::InitChangeName() {
  const Player* p = player();
  if (p && (p->gender == 1 || p->gender == 2)) GenderProperty.set(p->gender);
  m_lastSelIcon.reset();
  selectAt(currentIndex());
}

// ---- view ----

void Login_View::Register() {
  // The static initialiser runs once per process, so calling Register again has no effect.
  static const bool registered = [] {
    RegisterPanelView<Login_View>("Login_View");
    return true;
  }();
  (void)registered;
}

void Login_View::Awake() {
  m_model = std::make_shared<Login_Model>(plat::Ref<Login_View>(this));
  plat::GameObject& root = gameObject();
  auto find = [&root](std::string_view path) { return root.FindChild(path); };
  if (plat::GameObject* input = find(kInputPath)) {
    m_inputBox = plat::Ref<plat::ui::TextInput>(input->GetComponent<plat::ui::TextInput>());
  }
  auto centring = [&find](std::string_view path) {
    plat::GameObject* list = find(path);
    return plat::Ref<plat::ui::CenterOnChild>(list ? list->GetComponent<plat::ui::CenterOnChild>() : nullptr);
  };
  m_boyCenterOn = centring(kBoyListPath);
  m_girlCenterOn = centring(kGirlListPath);
  auto label = [&find](std::string_view path) {
    plat::GameObject* object = find(path);
    return plat::Ref<plat::ui::Label>(object ? object->GetComponent<plat::ui::Label>() : nullptr);
  };
  m_characterName = label(kNamePath);
  m_characterDesc = label(kDescribePath);
  // Only a warning: later uses test these references, so the panel still opens without the missing
  // parts.
  if (!m_inputBox || !m_boyCenterOn || !m_girlCenterOn) {
    plat::log::warning("Login_View: the panel template lacks its name input or portrait lists");
  }
  // The cell template is handed to the list bindings before initContext gives them the model, so
  // it is in place when the rows arrive.
  if (auto cell = ResourcesLoader::load(kHeadButtonTemplate)) {
    for (auto* centring : {m_boyCenterOn.get(), m_girlCenterOn.get()}) {
      if (auto* binding = cellsOf(centring)) binding->SetItemTemplate(cell);
    }
  } else {
    plat::log::warning("Login_View: the portrait template is missing");
  }

  // The lists stay asleep (as the template leaves them) until the first show.
  initContext(m_model);
  // The handlers capture this reference instead of the bare pointer, so an event that comes after
  // the view is gone finds null and does nothing.
  plat::Ref<Login_View> self(this);
  auto centred = [self](plat::GameObject& item) {
    if (Login_View* view = self.get()) view->m_model->OnIconSelected(&item);
  };
  if (auto* boys = m_boyCenterOn.get()) boyCentered_ = boys->onCenter.connect(centred);
  if (auto* girls = m_girlCenterOn.get()) girlCentered_ = girls->onCenter.connect(centred);
  if (auto* input = m_inputBox.get()) {
    inputChanged_ = input->onChange.connect([self](const std::string& text) {
      if (Login_View* view = self.get()) view->OnInput(text);
    });
  }
  // A tap on a portrait centres its list on it, which selects it.
  for (auto* list : {&m_model->BoyHeads, &m_model->GirlHeads}) {
    const bool girl = list == &m_model->GirlHeads;
    selections_.push_back(list->onSelectionChanged([self, list, girl] {
      Login_View* view = self.get();
      auto button = list->selectedItem();
      if (view && button && button->itemObject) view->centerOn(girl, *button->itemObject);
    }));
  }
}

void Login_View::OnDestroy() {
  // The cells go with their portraits, before the panel's context does.
  Clear();
  cancelTimers();
  startReply_.reset();
  nameReply_.reset();
  selections_.clear();
}

void Login_View::cancelTimers() {
  for (auto* slot : {&changeNameTimer_, &fadeTimer_}) {
    if (*slot) TimeEventManager::Instance().removeTimeEvent(*slot);
    slot->reset();
  }
}

// Each slot holds one pending event, and scheduling again replaces it. The actions capture the
// bare view pointer, so they must keep going through WhileAlive.
void Login_View::schedule(std::shared_ptr<DelyEvent>& slot, float seconds, std::function<void()> action) {
  if (slot) TimeEventManager::Instance().removeTimeEvent(slot);
  slot = TimeEventManager::Instance().DelyAction(seconds, WhileAlive(plat::Ref<Login_View>(this), std::move(action)));
}

void Login_View::show(const Corvane::UI::UIArgs& args) {
  Login_Model* model = m_model.get();
  if (!model) {
    UIInterface::show(args);
    return;
  }
  // A second show replaces the listeners rather than adding to them.
  startReply_.reset();
  nameReply_.reset();
  // Both listeners capture the bare model pointer, so neither subscription may outlive m_model.
  // They are dropped in hide and OnDestroy, which also means that replies are handled only while
  // the panel is shown.
  startReply_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_START_GAME_RSP, Listener<bool>(this, "START_GAME_RSP", [model](const bool& ok) {
        model->START_GAME_RSP(ok);
      })));
  nameReply_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_LOGIN_CHECK_NAME_RSP,
      Listener<bool, std::string>(this, "LOGIN_CHECK_NAME_RSP", [model](const bool& ok, const std::string& error) {
        model->LOGIN_CHECK_NAME_RSP(ok, error);
      })));
  const StationScene& scene = stationScene();
  callIfSet(scene.lockOrbitCamera, true);
  callIfSet(scene.music, BackgroundMusic::Stopped);
  openInput();
  // The first argument selects renaming, and one that cannot be read as a bool means a new role.
  // With no arguments the mode of the previous show is kept.
  if (!args.empty()) {
    model->IsChangeNameProperty.set(Corvane::UI::ArgBool(args.front()).value_or(false));
    model->useUBProperty.set(Login_Model::ub);
  }
  if (!missionsHoldOpening()) model->IsStart(false);
  // Renaming starts no game: the start button an earlier name check showed (the role's
  // creation, or a rename before) is not offered with the rename.
  if (model->IsChangeName()) model->CanStartProperty.set(false);
  callIfSet(scene.statusBar, StatusBarMode::None);
  viewPlanet();
  // Comes after the mode is set, since InitHeads looks at it to decide whether to start from the
  // player's own portrait.
  withListsAsleep([model] { model->InitHeads(); });
  if (model->IsChangeName()) {
    schedule(changeNameTimer_, kChangeNameDelaySeconds, [this] { m_model->InitChangeName(); });
  }
  ReloadGame();
  UIInterface::show(args);
}

void Login_View::hide() {
  startReply_.reset();
  nameReply_.reset();
  const StationScene& scene = stationScene();
  callIfSet(scene.lockOrbitCamera, false);
  callIfSet(scene.orbitGestures, true);
  // Renaming is entered from the running game, whose status bar show put away: it comes
  // back with the screen the player returns to. A new role's bar waits for its intro.
  if (m_model && m_model->IsChangeName()) callIfSet(scene.statusBar, StatusBarMode::Main);
  UIInterface::hide();
}

void Login_View::Clear() {
  if (!m_model) return;
  m_model->GirlHeads.clear();
  m_model->BoyHeads.clear();
}

void Login_View::OnInput(const std::string& text) {
  if (m_model) m_model->OnInput(text);
}

void Login_View::openInput() {
  if (auto* input = m_inputBox.get()) input->setEnabled(true);
}

void Login_View::closeInput() {
  if (auto* input = m_inputBox.get()) {
    input->RemoveSelection();
    input->setEnabled(false);
  }
}

void Login_View::ReloadGame() {
  const RoleServices& services = roleServices();
  // A missing hook counts as no reload wanted. The request is cleared before reloading, so that a
  // reload which shows this panel again does not start another one.
  if (!services.needReload || !services.needReload()) return;
  callIfSet(services.clearNeedReload);
  callIfSet(services.reloadGame);
}

void Login_View::viewPlanet() {
  const StationScene& scene = stationScene();
  callIfSet(scene.planetCollider, false);
  callIfSet(scene.orbitGestures, false);
}

// Counts as an entry of the client: sendClientLogin raises LOGIN_COUNT, which later lets
// HandlePlayerLoaded report again. The screen fades back in last, once the main screen has been
// requested.
void Login_View::enterMain() {
  plat::log::info("enter main");
  if (auto* manager = panels()) manager->Enter(Corvane::UI::UiTag::MainScreen);
  callIfSet(stationScene().showPlanetNameTag);
  sendClientLogin();
  callIfSet(stationScene().fadeScreen, false, kFadeInSeconds, kFadeInDelaySeconds);
}

void Login_View::shakeCamera() { callIfSet(stationScene().shakeCamera); }

// A player loaded before the first entry is not reported here, because the count is still 0 and
// enterMain sends that report itself. Each load after that sends a new one.
void Login_View::HandlePlayerLoaded(const Player&) {
  if (LOGIN_COUNT > 0) sendClientLogin();
}

void Login_View::sendClientLogin() {
  ++LOGIN_COUNT;
  requests().ClientEntered();
}

void Login_View::showDescription(const std::string& nameKey, const std::string& describeKey) {
  if (auto* name = m_characterName.get()) name->text = Corvane::UI::Localize(nameKey);
  if (auto* describe = m_characterDesc.get()) describe->text = Corvane::UI::Localize(describeKey);
}

void Login_View::centerOn(bool girl, plat::GameObject& item) {
  if (auto* list = (girl ? m_girlCenterOn : m_boyCenterOn).get()) list->CenterOn(item);
}

// Both lists are inactive while their rows change, so they do not work on a half-filled list. The
// cells are named after the lists wake, and changes to the rows should go through here, because
// otherwise new cells lack the position names that OnIconSelected needs.
void Login_View::withListsAsleep(const std::function<void()>& change) {
  const std::array<plat::ui::CenterOnChild*, 2> lists = {m_boyCenterOn.get(), m_girlCenterOn.get()};
  for (auto* centring : lists) {
    if (centring) centring->gameObject().SetActive(false);
  }
  change();
  for (auto* centring : lists) {
    if (centring) centring->gameObject().SetActive(true);
  }
  nameItems();
}

void Login_View::nameItems() {
  for (auto* centring : {m_boyCenterOn.get(), m_girlCenterOn.get()}) {
    auto* binding = cellsOf(centring);
    if (!binding) continue;
    const auto rows = binding->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The name is the row's index in decimal, the form that OnIconSelected parses back. An empty
      // slot is skipped but still counts, so the later names stay equal to their list positions.
      if (rows[i]) rows[i]->setName(std::to_string(i));
    }
  }
}

// The timer runs as long as the fade-out, so the panels are switched when the fade is due to end.
// Scheduling through fadeTimer_ lets cancelTimers stop the switch when the view is destroyed.
void Login_View::fadeToStation() {
  callIfSet(stationScene().fadeScreen, true, kFadeOutSeconds, 0.0f);
  schedule(fadeTimer_, kFadeOutSeconds, [this] { enterSpaceStation(); });
}

void Login_View::enterSpaceStation() {
  callIfSet(stationScene().refreshColonizePort);
  if (auto* manager = panels()) manager->Enter(Corvane::UI::UiTag::MainScreen);
}
