#pragma once
// The tour's command walk: every bound command of every panel the panel walk opens (of a
// list's rows, the first row's), pressed in turn by a tap through the platform's touch
// path (TourTap.h; a covered button gets the tap's events through the UI's delivery), in
// the state the panel opens in: after a press that changed anything the panel is opened
// anew from the main screen, so that presses are independent. A button the opening
// leaves hidden, disabled or with its collider off is tried again after the first row of
// each of the panel's lists is tapped (a selected row). What follows each press is
// printed: the panel that becomes current, the pop-ups shown, the requests sent
// ("MAIN/SUB"), the host application's calls (TourHostCalls.h), the bound values and
// shown objects that changed, the warnings logged. A
// press that logs an error or an exception, or after which nothing follows, fails,
// naming panel and command, unless the binding table (TourBindingTable.h) gives the
// command a reason; a command the table says needs a state the stand-in servers cannot
// reach is named and left. One whose state the walk gives itself (checks/GivenState.h: "state:
// [on row N] [after STEP, ...]: why", a step a tap on another of the panel's buttons, a
// wait on the client's clock or a line typed into one of its inputs) is pressed once the
// steps are taken, on its list's N-th row when one is named, and checked as any press is;
// a step that cannot be taken fails. Such a button that the opening lacks and the presses
// made (the rows a tab fills, which the panel keeps as it opens again) is pressed after
// the others. A panel a player enters more than one way (TourPanelOpeners.h's
// Entrances) is visited once per entrance, a later one pressing only the commands the ones
// before neither pressed nor left for their state. Then come the roads that take more
// than one panel's press: a finger held on the icons a tip explains, the corps boss fought
// to its end page, the settings panel's logout where the channel asks first; and the home station's buildings
// tapped. From the presses the walk derives which panels each opens and
// prints, for every panel with a view, the shortest road of presses from the main screen
// to it; a panel no road reaches must be in the table with what opens it. A shown text
// that is a key rather than its words, and a key without a text that an opening or a press
// asks for, fail, as in the panel walk. Every failure is printed at the end and the walk
// answers false. Main thread. The roads beyond single presses are in
// TourCommandRoads.cpp.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "tools/ClientBattleRoad.h"
#include "tools/tour/TourBindingTable.h"
#include "tools/tour/TourEveryButton.h"
#include "tools/tour/TourHostCalls.h"
#include "tools/tour/TourLogWatch.h"
#include "tools/tour/TourPanelVisit.h"
#include "tools/tour/TourShownKeys.h"
#include "tools/tour/checks/GivenState.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/shell/Dialog_View.h"

namespace client_road {

class CommandWalk {
 public:
  // The replies a panel asks for when it shows are in by then.
  static constexpr double kSettleSeconds = 0.25;
  // How long a tap on a text input is given to select it before typing.
  static constexpr double kTypeSeconds = 0.1;
  // How long a press may take to open a panel or a pop-up or send a request.
  static constexpr double kFollowSeconds = 0.3;
  // A countdown a press starts that is waited for, as what it runs is the press's effect
  // (a longer one, a mask lifted after seconds, is not: the next press waits for it).
  static constexpr float kShortCountdownSeconds = 1.0f;
  static constexpr float kClockRounding = 0.01f;
  // A countdown a press starts whose end the next press waits for, as what it runs (a
  // list rebuilt after a claim, a mask lifted) is still that press's: else the next press
  // would count it among its changes, or not, by a few frames either way.
  static constexpr float kDelayedEffectSeconds = 3.0f;
  // How long a panel is watched as it opens for what changes by itself.
  static constexpr double kWatchSeconds = 1.1;
  // How long a tap on a station building is given to reach the building's own screen.
  static constexpr double kStationTapSeconds = 1.0;
  // How long a panel that does not open again is given before it is opened once more.
  static constexpr double kLateSeconds = 3.0;

  CommandWalk(Runner& run, plat::Engine& engine, BindingTable table)
      : run_(run), engine_(engine), visit_(run, engine), table_(std::move(table)) {}

  // Called with each panel as it shows, and again once rows of its lists are selected
  // and after each press it stands (the census looks at the rows' bindings then).
  std::function<void(UiTag, const plat::GameObject&)> onShown;
  // Told of a pop-up without a tag of its own (one a press makes, on the overlay or as a
  // scene layer) as it shows.
  std::function<void(const std::string&, const plat::GameObject&)> onPopUp;
  // Called with each panel with a view, before the walk opens it.
  std::function<void(UiTag)> onView;
  // Told of each bound button as it is tapped (why empty), or left untapped as it cannot be
  // (why the reason): the panel or pop-up, the command as the walk names it, the button's path.
  std::function<void(const std::string& panel, const std::string& command, const std::string& path,
                     const std::string& why)>
      onTap;

  bool walk();

  // The shared dialog while it shows; null otherwise.
  static Dialog_View* ShownDialog(plat::Engine& engine);

 private:
  // A button of a shown panel: its path from the panel's root (a row of a list as
  // "name[index]"; only the first row's buttons are pressed, the others repeat them; a
  // wrap list's spare rows, kept hidden past its data, hold none) and its command.
  struct Press {
    std::string path;
    std::string command;
    plat::Ref<plat::ui::ClickCommandBinding> button;
    std::string name() const { return path + " (" + command + ")"; }
  };
  // What a press may change: the current panel, the views shown beside it, the panel's
  // bound values and the objects it shows.
  struct Snapshot {
    UiTag panel = UiTag::None;
    std::set<std::string> views;
    std::map<std::string, std::string> values;
    std::set<std::string> shown;
  };
  // A press that opened a panel: an edge of the roads.
  struct Edge {
    UiTag to;
    std::string press;
  };

  static void say(UiTag tag, const std::string& text);
  void fail(const std::string& failure);
  void fail(UiTag tag, const std::string& why) { fail(panelName(tag) + ": " + why); }
  // Whether the panel's command was pressed, or left for its state, before; and marking it so.
  bool met(UiTag tag, const std::string& command) const;
  void meet(UiTag tag, const std::string& command);

  // The buttons of the panel and, on the strategic map, of the tapped cell's HUD (its
  // paths from the HUD's layer, starting with the HUD's name).
  static std::vector<Press> presses(UiTag tag, plat::GameObject& root);

  // The buttons below root, their paths from stop (root itself, or its parent).
  static std::vector<Press> presses(plat::GameObject& root, const plat::GameObject* stop);

  static void collectShown(const plat::GameObject& object, const std::string& prefix, std::set<std::string>& out);

  // The panels and pop-ups shown, the server's wait among them.
  std::set<std::string> openViews();

  // The bound values below the object, by path (after the prefix); a path met again
  // numbered "#2", "#3", ...
  static void takeValues(const plat::GameObject& object, const std::string& prefix, std::map<std::string, std::string>& out);

  Snapshot snapshot(const plat::Ref<plat::GameObject>& root);

  // The values and objects that differ between two snapshots of one panel.
  static std::set<std::string> differences(const Snapshot& a, const Snapshot& b);

  // The tag whose panel or pop-up bears the name; None for another view.
  static UiTag tagNamed(const std::string& name);

  // Opens the tag anew from the main screen; its root, or null (said) when it does not show.
  plat::Ref<plat::GameObject> reopen(UiTag tag, bool first);

  void checkWords(UiTag tag, const plat::GameObject& root);

  // The keys without a text asked for since the last look, shown or not.
  void checkAsked(UiTag tag);

  void visitPanel(UiTag tag);

  // A finger held on each icon beside the main screen that a tip explains, then lifted:
  // the tooltip pop-up shows the icon's tip while it is held and hides as it lifts. An
  // icon held without the tip shown, a tip left shown, or an error logged, fails.
  void holdTips();

  // The settings panel's logout on a channel without quick login, which asks first: the
  // confirmation ("logout_confirm") shows, in its logout layout while the server allows
  // changing the bound account, and its cancel side opens the account binding pop-up, a
  // road to it. The confirmation's own logout is never pressed: it ends the session. A
  // confirmation that does not show, or a cancel that opens nothing, fails.
  void confirmLogout();

  // The corps boss raid fought from the main screen as a player fights it
  // (TourBossFight.h): the raid screen, its map, the boss's cell and its card's battle,
  // the ready panel's start, and the end page the server's answer opens, looked at and
  // closed by its button. A step that cannot be taken or whose screen does not come, or
  // an error logged, fails.
  void fightBoss();

  // Each building of the home station tapped from the main screen, as a player opens its
  // screen: a tap that opens a panel is the first press of the roads to it. A tap after
  // which no panel opens, or that logs an error, fails.
  void tapStation();

  // Objects shown or hidden by where the camera stands, which replies move over a time the
  // walk does not wait for: the star map's edge marker. Left out of the changes.
  static bool Unsteady(const std::string& path);

  // What runs as a tap comes, so that what the press starts can be told apart.
  void markPress();

  // A short countdown (of longest seconds at most) the last press started (a slide before a
  // panel is entered) or a screen fade it started (the fade before the colonize ship is
  // entered) still runs.
  bool shortCountdownRunning(float longest = kShortCountdownSeconds) const;

  // The screens once the server has answered a press's requests and the client has acted
  // on the answers: rounds of Runner::settle, the server's answers and kSettleSeconds
  // until a round sends no request, changes nothing and leaves no short countdown of the
  // press's running. What still moves after the last round (a countdown, a marker that
  // follows the camera) is left out of the changes, so two runs print the same. What the
  // panel changes by itself (restless: a countdown's text, whose ticks fall where the
  // login's real time put them) keeps no round going: else how long a press is waited for,
  // and so whether a later effect of it (a list rebuilt seconds after a claim) falls within
  // the wait, would hang on where the ticks fall.
  Snapshot settled(const plat::Ref<plat::GameObject>& root, Snapshot last, const std::set<std::string>& restless,
                   std::set<std::string>& moving, const std::function<std::size_t()>& sent);

  // Taps the first row of each of the panel's lists that has one, as a player selects a
  // row; the rows tapped, as "list[0]", or empty.
  std::vector<std::string> selectFirstRows(UiTag tag, plat::GameObject& root);

  // Moves the press to the same button in the given row (from 0) of its list; false when
  // the list has no such row (said: a list of fewer rows has no other row to choose), the
  // button is a later row's (said: the first row's stands for the list), or the button is
  // in no list (a failure: the state names a row of nothing).
  bool onLaterRow(UiTag tag, plat::GameObject& root, Press& press, int row);

  // Takes the steps of one way to the state another press needs, each waited for as a
  // press is: taps on the panel's buttons, waits, a line typed into its input, a list's
  // row chosen, taps on the defence editor's station. said: the steps as the walk's lines
  // say them, with how a scene tap went. False (a failure) when a step cannot be taken.
  bool giveState(UiTag tag, plat::GameObject& root, const std::vector<binding_check::StateStep>& steps,
                 const std::string& pressName, const std::set<std::string>& restless, std::string& said);

  // Taps the panel's first shown button of the command (of two lists' rows, the one the
  // page shows), as a step of the state another press needs; false (a failure) when the
  // panel has no such button to tap.
  bool tapFirst(UiTag tag, plat::GameObject& root, const std::string& command, const std::string& pressName);
  // Taps the command's button in the given row (from 0) of the list whose first row holds
  // its first button, as such a step; false (a failure) when that row has none to tap.
  bool tapOnRow(UiTag tag, plat::GameObject& root, const std::string& command, int row, const std::string& pressName);

  // Presses the button; true when the panel may no longer stand as it opened.
  // state: the steps taken before, said, when the table's state was given (empty for a
  // later row alone): the press is then checked as any is, whatever the table's reason.
  bool pressOne(UiTag tag, const plat::Ref<plat::GameObject>& root, const Press& press,
                const std::set<std::string>& restless, const std::optional<std::string>& state = std::nullopt);

  // A pop-up no tag opens, shown by a press, whose bound buttons only close it: they are
  // pressed the first time it shows (the others of a pop-up, as the buttons before them
  // leave it shown).
  static bool PressedPopUp(std::string_view view) { return view == "POP_Announce" || view == "POP_ShowGetAward"; }

  // The bound buttons of the shown pop-up tapped in turn while it shows, the first time a
  // press shows it; what follows each is said. One after which the pop-up stays and
  // nothing is sent, or that logs an error, fails.
  void pressPopUp(UiTag tag, const std::string& view);

  // A chat window a press opened (the map HUD's shared position, the chat's own strip)
  // closed as its close button closes it, its channel and input line as the walk found
  // them, so that the chat's own presses come as from the main screen.
  void closeOpenedChat();

  // The pop-ups the press opened closed, the panel closed and the main screen current.
  void back(UiTag tag, const plat::Ref<plat::GameObject>& root);

  // The shortest road of presses from the main screen to every panel with a view, the
  // presses taken in the walk's order (breadth first, so the first road found is kept).
  void printRoads();

  Runner& run_;
  plat::Engine& engine_;
  PanelVisit visit_;
  BindingTable table_;
  LogWatch logs_;
  SentRequests requests_;
  HostCalls hostCalls_;
  std::set<UiTag> starts_;
  std::map<UiTag, std::vector<Edge>> edges_;
  std::vector<std::shared_ptr<TimeEvent>> countdownsAtPress_;  // listed as the last tap came
  std::vector<Corvane::Effect::CameraFade*> fadesAtPress_;       // running as the last tap came
  std::set<std::string> popUpsPressed_;  // the pop-ups whose buttons were pressed
  std::optional<Snapshot> lastPressed_;  // the panel as the last press left it, while it stood
  int entrance_ = 0;                           // the entrance the panel visited is opened by (Entrances)
  std::set<std::string> met_;             // "PANEL COMMAND" pressed, or left for its state
  bool pastGuide_ = false;                // the veteran's run: a player past the new-player guide
  UntextedKeys untexted_;
  std::vector<std::string> failures_;
};

}  // namespace client_road
