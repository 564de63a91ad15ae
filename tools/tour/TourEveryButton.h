#pragma once
// The tour's button walk: every button of the main screen and of the status bar, in the
// order of their templates, pressed in turn as a player's tap presses it (a hidden one,
// which no tap can reach, is named and left), then what followed printed: the panel
// that became current, the pop-ups shown, the requests sent ("MAIN/SUB"), or the shown
// values that changed on the two screens; then back to the main screen with the pop-ups
// closed. A button after which nothing follows, or which logs a warning or an error,
// fails, unless nothing is asked of it in the player's state (AsksNothing); every failure
// is printed at the end and the walk answers false. Main thread.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/storage/ships/ShipPanel.h"
#include "base/workers/SCVManager.h"
#include "core/timer/TimeEventManager.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "net/Protocol.h"
#include "platform/core/Engine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/log/Log.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Collider.h"
#include "player/Player.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "tools/ClientBattleRoad.h"
#include "tools/tour/TourLogWatch.h"
#include "tools/tour/TourPanelShown.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace client_road {

// The requests sent while it lives, as "MAIN/SUB", the keep-alive left out, and so are
// the requests the player's own timers send, known by where they are sent from: the
// timer service firing a countdown that ran before the last press (the mission refresh,
// the mine conversion, the colonize ship's build, repair and upgrade), or a routine
// running on after a wait of seconds that began before it (the main screen's refinery
// refresh). They follow the clock, not a press; a countdown the press started (a slide
// before a panel) is the press's.
class SentRequests {
 public:
  SentRequests() {
    pressed();
    subscription_ = plat::log::subscribe([this](const std::string& text, const std::string&, plat::LogLevel) {
      static constexpr std::string_view kSend = "protocol send ";
      if (!text.starts_with(kSend) || playersTimerFiring()) return;
      std::string id = text.substr(kSend.size());
      if (id == std::to_string(int(Corvane::Net::Protocol::PING)) + " 0") return;
      if (const auto space = id.find(' '); space != std::string::npos) id[space] = '/';
      if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) ids_.push_back(std::move(id));
    });
  }
  ~SentRequests() { plat::log::unsubscribe(subscription_); }
  SentRequests(const SentRequests&) = delete;
  SentRequests& operator=(const SentRequests&) = delete;

  std::vector<std::string> take() { return std::exchange(ids_, {}); }
  // A press comes: the countdowns running now are the player's own.
  void pressed() {
    running_ = TimeEventManager::Instance().listed();
    pressMicros_ = plat::Engine::current().time().timeMicros();
  }

 private:
  bool playersTimerFiring() const {
    const std::optional<std::int64_t> waitBegan = plat::Engine::current().routines().secondsWaitRunningOn();
    if (waitBegan && *waitBegan < pressMicros_) return true;
    const TimeEvent* firing = TimeEventManager::Instance().firing();
    return firing && std::any_of(running_.begin(), running_.end(), [&](const auto& ran) { return ran.get() == firing; });
  }

  plat::log::SubscriptionId subscription_ = 0;
  std::vector<std::string> ids_;
  std::vector<std::shared_ptr<TimeEvent>> running_;
  std::int64_t pressMicros_ = 0;
};

// The replies heard while it lives, counted, so that a walk can wait for the answers to a
// press's requests rather than for a fixed time.
class HeardReplies {
 public:
  HeardReplies() {
    subscription_ = plat::log::subscribe([this](const std::string& text, const std::string&, plat::LogLevel) {
      if (text.starts_with("protocol receive ")) ++count_;
    });
  }
  ~HeardReplies() { plat::log::unsubscribe(subscription_); }
  HeardReplies(const HeardReplies&) = delete;
  HeardReplies& operator=(const HeardReplies&) = delete;

  int count() const { return count_; }

 private:
  plat::log::SubscriptionId subscription_ = 0;
  int count_ = 0;
};

class ButtonWalk {
 public:
  // The screens whose buttons are walked, by their objects' names under the panel manager.
  static constexpr const char* kScreens[] = {"MainScreen", "Statusbar"};
  // How long a press may take to show what follows, in seconds of real time.
  static constexpr double kFollowSeconds = 4.0;
  static constexpr double kSettleSeconds = 0.5;

  ButtonWalk(Runner& run, plat::Engine& engine) : run_(run), engine_(engine) {}

  // The buttons whose command does nothing in the player's present state (`before`: the
  // shown values before the press, "path=value"): a chat channel or warehouse tab button
  // selects its channel or tab, nothing when it is selected already; the warehouse's ship
  // tab turns a page only when its ships fill more than one; the buff list opens only over
  // a buff or a busy worker;
  // the way to the home planet, with no colonize station defending home, only sends the
  // station's free colonize ship, if it has one.
  static bool AsksNothing(const std::string& command, const std::vector<std::string>& before) {
    static constexpr std::pair<std::string_view, std::string_view> kSelectors[] = {
        {"SwitchToGlobal", "ChatIndex=0"},
        {"SwitchToCorps", "ChatIndex=1"},
        {"SwitchToNotice", "ChatIndex=2"},
        {"ChooseShip", "TabIndex=1"}};
    for (const auto& [selector, selected] : kSelectors) {
      if (command == selector) return std::find(before.begin(), before.end(), selected) != before.end();
    }
    if (command == "NextPage") {
      for (const ShipPanel* tab : plat::Engine::current().FindObjectsOfType<ShipPanel>()) {
        if (tab->m_model && tab->m_model->UIState() && tab->m_model->totalShipPage() <= 1) return true;
      }
    }
    if (command == "Menu") {
      const SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
      return Player::player && !Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME) &&
             (!station || !station->freeColonialShip);
    }
    if (command == "ShowBuff") {
      return Player::player && Player::player->BuffActiveEvents().empty() &&
             SCVManager::AvaliableCount() == SCVManager::TotalCount();
    }
    return false;
  }

  bool walk() {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    logs_.take();
    requests_.take();
    for (const char* screen : kScreens) {
      plat::GameObject* root = ui.gameObject().FindChild(screen);
      if (!root) {
        failures_.push_back(std::string(screen) + ": no such screen");
        continue;
      }
      for (plat::ui::ClickCommandBinding* button : root->GetComponentsInChildren<plat::ui::ClickCommandBinding>(true)) {
        press(*root, plat::Ref<plat::ui::ClickCommandBinding>(button));
      }
    }
    for (const std::string& failure : failures_) std::printf("button: FAILED %s\n", failure.c_str());
    return failures_.empty();
  }

 private:
  // What the two screens show and which of their objects are active: a press that
  // changes neither, opens nothing and sends nothing did nothing.
  static void collectState(const plat::GameObject& object, const std::string& prefix, std::vector<std::string>& out) {
    if (!object.activeInHierarchy()) return;
    const std::string path = prefix + "/" + object.name();
    const plat::Vector3 at = object.transform().localPosition();
    out.push_back(path + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      if (const plat::GameObject* child = object.GetChild(i)) collectState(*child, path, out);
    }
  }
  static std::vector<std::string> screenState() {
    std::vector<std::string> state;
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    for (const char* screen : kScreens) {
      if (const plat::GameObject* root = ui.gameObject().FindChild(screen)) {
        collectState(*root, "", state);
        for (std::string& value : BoundValueTexts(*root)) state.push_back(std::move(value));
      }
    }
    return state;
  }

  std::set<std::string> openViews() { return ShownViews(engine_); }

  void press(plat::GameObject& screen, plat::Ref<plat::ui::ClickCommandBinding> button) {
    const std::string name = screen.name() + "/" + button->gameObject().name() + " (" + button->path + ")";
    // A tap reaches a button only through its enabled collider (a hidden widget's is off).
    const plat::ui::Collider* collider = button->gameObject().GetComponentIfAny<plat::ui::Collider>();
    if (!button->gameObject().activeInHierarchy() || !collider || !collider->enabled()) {
      std::printf("button: %s hidden\n", name.c_str());
      return;
    }
    const std::string command = button->path;
    const UiTag before = currentPanel();
    const std::set<std::string> viewsBefore = openViews();
    const std::vector<std::string> stateBefore = screenState();
    requests_.pressed();
    button->OnUiClick();
    std::vector<std::string> follows;
    std::set<std::string> opened;
    const auto followed = [&] {
      follows.clear();
      opened.clear();
      if (currentPanel() != before) follows.push_back("panel " + panelName(currentPanel()));
      for (const std::string& view : openViews()) {
        if (!viewsBefore.count(view) && view != panelName(currentPanel())) opened.insert(view);
      }
      for (const std::string& view : opened) follows.push_back("pop-up " + view);
      return !follows.empty();
    };
    run_.limitPhase(kFollowSeconds);
    // A press that only changes the screens opens nothing: waiting out the limit is no fault.
    while (run_.timeLeft() && !followed()) run_.frame();
    run_.runFor(kSettleSeconds);
    followed();
    for (const std::string& id : requests_.take()) follows.push_back("request " + id);
    if (follows.empty() && screenState() != stateBefore) follows.push_back("the screens change");
    std::string text;
    for (const std::string& line : follows) text += (text.empty() ? "" : ", ") + line;
    if (!follows.empty()) std::printf("button: %s -> %s\n", name.c_str(), text.c_str());
    const bool nothingAsked = follows.empty() && AsksNothing(command, stateBefore);
    if (follows.empty() && !nothingAsked) std::printf("button: %s -> nothing\n", name.c_str());
    if (nothingAsked) {
      std::printf("button: %s -> nothing, as nothing is asked of it now\n", name.c_str());
    } else if (follows.empty()) {
      failures_.push_back(name + ": nothing follows");
    }
    back(opened);
    for (const std::string& line : logs_.take()) {
      std::printf("button: %s logged %s\n", name.c_str(), line.c_str());
      failures_.push_back(name + ": logged " + line);
    }
  }

  // The pop-ups the press opened closed, and the main screen current again.
  void back(const std::set<std::string>& opened) {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    Corvane::UI::UITopManager::HideDialog();
    for (Corvane::UI::UIInterface* view : engine_.FindObjectsOfType<Corvane::UI::UIInterface>()) {
      plat::GameObject& object = view->gameObject();
      std::string name = object.name();
      if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
      if (!opened.count(name) || !object.activeInHierarchy()) continue;
      view->hide();
      if (object.name().ends_with("(Clone)")) {
        plat::Destroy(object);
      } else {
        object.SetActive(false);
      }
    }
    if (currentPanel() != UiTag::MainScreen) ui.Enter(UiTag::MainScreen);
    run_.runFor(kSettleSeconds);
    requests_.take();
  }

  Runner& run_;
  plat::Engine& engine_;
  LogWatch logs_;
  SentRequests requests_;
  std::vector<std::string> failures_;
};

}  // namespace client_road
