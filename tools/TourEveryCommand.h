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
// reach is named and left. One whose state the walk gives itself (GivenState.h: "state:
// [on row N] [after STEP, ...]: why", a step a tap on another of the panel's buttons, a
// wait on the client's clock or a line typed into one of its inputs) is pressed once the
// steps are taken, on its list's N-th row when one is named, and checked as any press is;
// a step that cannot be taken fails. Such a button that the opening lacks and the presses
// made (the rows a tab fills, which the panel keeps as it opens again) is pressed after
// the others. Then come the roads that take more than one panel's press: a
// finger held on the icons a tip explains, the corps boss fought to its end page, the
// settings panel's logout where the channel asks first; and the home station's buildings
// tapped. From the presses the walk derives which panels each opens and
// prints, for every panel with a view, the shortest road of presses from the main screen
// to it; a panel no road reaches must be in the table with what opens it. A shown text
// that is a key rather than its words, and a key without a text that an opening or a press
// asks for, fail, as in the panel walk. Every failure is printed at the end and the walk
// answers false. Main thread.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/boot/GameComponent.h"
#include "core/timer/TimeEventManager.h"
#include "guide/missions/Pop_RewardTip.h"
#include "platform/bind/BindingPath.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "social/chat/Chat_Model.h"
#include "social/chat/Chat_View.h"
#include "tools/ClientBattleRoad.h"
#include "tools/TourBindingTable.h"
#include "tools/TourEveryButton.h"
#include "tools/TourHostCalls.h"
#include "tools/TourLogWatch.h"
#include "tools/TourMapTap.h"
#include "tools/TourNoView.h"
#include "tools/TourPanelShown.h"
#include "tools/TourPanelVisit.h"
#include "tools/TourShownKeys.h"
#include "tools/TourStationTap.h"
#include "tools/TourBossFight.h"
#include "tools/TourGivenState.h"
#include "tools/TourTap.h"
#include "tools/TourTipHold.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTagList.h"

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

  bool walk() {
    for (const std::string& fault : table_.faults()) fail("the binding table: " + fault);
    // Keys without a text that the login and the steps before the walk asked for.
    for (const std::string& fault : untexted_.faults()) fail("before the walk: " + fault);
    logs_.take();
    requests_.take();
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    // The panels that show with the main screen are where every road starts.
    for (const UiTag tag : Corvane::UI::AllUiTags()) {
      const plat::GameObject* panel = tag == UiTag::None ? nullptr : ui.GetUIObject(tag);
      if (tag == UiTag::MainScreen || (panel && panel->activeInHierarchy())) starts_.insert(tag);
    }
    for (const UiTag tag : Corvane::UI::AllUiTags()) {
      if (tag == UiTag::None || HasNoView(tag)) continue;
      if (onView) onView(tag);
      visitPanel(tag);
    }
    holdTips();
    fightBoss();
    confirmLogout();
    // Last, so that what the taps leave in the station screen reaches no other press.
    tapStation();
    printRoads();
    for (const std::string& failure : failures_) std::printf("command: FAILED %s\n", failure.c_str());
    return failures_.empty();
  }

 private:
  // A button of a shown panel: its path from the panel's root (a row of a list as
  // "name[index]"; only the first row's buttons are pressed, the others repeat them)
  // and its command.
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

  static void say(UiTag tag, const std::string& text) {
    std::printf("command: %s %s\n", panelName(tag).c_str(), text.c_str());
  }
  void fail(const std::string& failure) {
    if (std::find(failures_.begin(), failures_.end(), failure) == failures_.end()) failures_.push_back(failure);
  }
  void fail(UiTag tag, const std::string& why) { fail(panelName(tag) + ": " + why); }

  // The buttons of the panel and, on the strategic map, of the tapped cell's HUD (its
  // paths from the HUD's layer, starting with the HUD's name).
  static std::vector<Press> presses(UiTag tag, plat::GameObject& root) {
    std::vector<Press> found = presses(root, &root);
    if (plat::GameObject* hud = tag == UiTag::SLG ? MapCellHud() : nullptr) {
      for (Press& press : presses(*hud, hud->parent())) found.push_back(std::move(press));
    }
    return found;
  }

  // The buttons below root, their paths from stop (root itself, or its parent).
  static std::vector<Press> presses(plat::GameObject& root, const plat::GameObject* stop) {
    std::map<const plat::GameObject*, std::size_t> rows;
    for (const plat::ui::ItemsSourceBinding* list : root.GetComponentsInChildren<plat::ui::ItemsSourceBinding>(true)) {
      const std::vector<plat::GameObject*> made = list->rows();
      for (std::size_t i = 0; i < made.size(); ++i) {
        if (made[i]) rows.emplace(made[i], i);
      }
    }
    std::vector<Press> found;
    for (plat::ui::ClickCommandBinding* button : root.GetComponentsInChildren<plat::ui::ClickCommandBinding>(true)) {
      // The pattern of a list's rows, kept inactive, is no button a player sees.
      if (!button->boundContext() && !button->gameObject().activeInHierarchy()) continue;
      std::string path;
      bool laterRow = false;
      for (const plat::GameObject* at = &button->gameObject(); at && at != stop; at = at->parent()) {
        std::string name = at->name();
        if (const auto row = rows.find(at); row != rows.end()) {
          laterRow = laterRow || row->second != 0;
          name += "[" + std::to_string(row->second) + "]";
        }
        path = path.empty() ? name : name + "/" + path;
      }
      if (laterRow) continue;
      // Named as the models register it: a path to a context further up ("#1.Close") by
      // the command it reaches.
      Press press{path, std::string(plat::bind::GetCleanPath(button->path)),
                  plat::Ref<plat::ui::ClickCommandBinding>(*button)};
      // Two buttons of one path and command are told apart by their order.
      for (int n = 2; std::any_of(found.begin(), found.end(), [&](const Press& p) { return p.name() == press.name(); });
           ++n) {
        press.path = path + "#" + std::to_string(n);
      }
      found.push_back(std::move(press));
    }
    return found;
  }

  static void collectShown(const plat::GameObject& object, const std::string& prefix, std::set<std::string>& out) {
    if (!object.activeInHierarchy()) return;
    const std::string path = prefix.empty() ? object.name() : prefix + "/" + object.name();
    out.insert(path);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      if (const plat::GameObject* child = object.GetChild(i)) collectShown(*child, path, out);
    }
  }

  // The panels and pop-ups shown, the server's wait among them.
  std::set<std::string> openViews() {
    std::set<std::string> names = ShownViews(engine_);
    if (Corvane::UI::UITopManager::IsShowServerWaiting()) names.insert("POP_ServerWait");
    // The reward tip is a label of its own, no view: its pop-up while it shows.
    for (const Pop_RewardTip* tip : engine_.FindObjectsOfType<Pop_RewardTip>()) {
      if (tip->gameObject().activeInHierarchy()) names.insert(panelName(UiTag::POP_RewardTip));
    }
    return names;
  }

  // The bound values below the object, by path (after the prefix); a path met again
  // numbered "#2", "#3", ...
  static void takeValues(const plat::GameObject& object, const std::string& prefix, std::map<std::string, std::string>& out) {
    std::map<std::string, int> seen;
    for (const std::string& text : BoundValueTexts(object)) {
      const std::size_t equals = text.find('=');
      const std::string path = prefix + text.substr(0, equals);
      const int n = ++seen[path];
      out[n == 1 ? path : path + "#" + std::to_string(n)] = text.substr(equals + 1);
    }
  }

  Snapshot snapshot(const plat::Ref<plat::GameObject>& root) {
    Snapshot shot;
    shot.panel = currentPanel();
    shot.views = openViews();
    if (root) takeValues(*root, "", shot.values);
    // The map's cell HUD, whose buttons are the map's.
    if (const plat::GameObject* hud = MapCellHud()) {
      takeValues(*hud, hud->name() + "/", shot.values);
      collectShown(*hud, "", shot.shown);
    }
    // What shows anywhere on the screens: a press may change a panel beside this one.
    if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) collectShown(ui->gameObject(), "", shot.shown);
    if (const plat::GameObject* overlay = Corvane::UI::UITopManager::OverlayRoot()) collectShown(*overlay, "", shot.shown);
    return shot;
  }

  // The values and objects that differ between two snapshots of one panel.
  static std::set<std::string> differences(const Snapshot& a, const Snapshot& b) {
    std::set<std::string> changed;
    for (const auto& [path, value] : a.values) {
      const auto other = b.values.find(path);
      if (other == b.values.end() || other->second != value) changed.insert(path);
    }
    for (const auto& [path, value] : b.values) {
      if (!a.values.count(path)) changed.insert(path);
    }
    std::set_symmetric_difference(a.shown.begin(), a.shown.end(), b.shown.begin(), b.shown.end(),
                                  std::inserter(changed, changed.end()));
    return changed;
  }

  // The shared dialog while it shows; null otherwise.
  static Dialog_View* ShownDialog(plat::Engine& engine) {
    for (Dialog_View* view : engine.FindObjectsOfType<Dialog_View>()) {
      if (view->model && view->gameObject().activeInHierarchy()) return view;
    }
    return nullptr;
  }

  // The tag whose panel or pop-up bears the name; None for another view.
  static UiTag tagNamed(const std::string& name) {
    for (const UiTag tag : Corvane::UI::AllUiTags()) {
      if (tag != UiTag::None && panelName(tag) == name) return tag;
    }
    return UiTag::None;
  }

  // Opens the tag anew from the main screen; its root, or null (said) when it does not show.
  plat::Ref<plat::GameObject> reopen(UiTag tag, bool first) {
    const PanelVisit::Opened opened = visit_.open(tag, kSettleSeconds);
    plat::GameObject* root = visit_.shown(tag);
    if (opened == PanelVisit::Opened::Shown && root) {
      if (onShown) onShown(tag, *root);
      return plat::Ref<plat::GameObject>(*root);
    }
    visit_.close(tag, root);
    if (!first) {
      // A press whose effect comes late (a panel entered after a slide, or on a reply) may
      // move the screens while the panel opens again: it is opened once more after them.
      run_.runFor(kLateSeconds);
      visit_.close(tag, visit_.shown(tag));
      if (visit_.open(tag, kSettleSeconds) == PanelVisit::Opened::Shown) {
        if (plat::GameObject* again = visit_.shown(tag)) {
          logs_.take();
          if (onShown) onShown(tag, *again);
          return plat::Ref<plat::GameObject>(*again);
        }
      }
      visit_.close(tag, visit_.shown(tag));
      fail(tag, "does not open again");
    } else {
      say(tag, opened == PanelVisit::Opened::Not ? "does not open" : "open, then left by itself");
    }
    logs_.take();
    return {};
  }

  void checkWords(UiTag tag, const plat::GameObject& root) {
    const std::set<std::string, std::less<>> missing = plat::ui::Localization::MissingKeys();
    for (const std::string& line : ShownTexts(root)) {
      if (const std::string fault = ShownKeyFault(ShownText(line), missing); !fault.empty()) {
        say(tag, "shows " + line + ": a key");
        untexted_.told(ShownText(line));
        fail(tag, fault);
      }
    }
    checkAsked(tag);
  }

  // The keys without a text asked for since the last look, shown or not.
  void checkAsked(UiTag tag) {
    for (const std::string& fault : untexted_.faults()) {
      say(tag, fault);
      fail(tag, fault);
    }
  }

  void visitPanel(UiTag tag) {
    plat::Ref<plat::GameObject> root = reopen(tag, true);
    if (!root) return;
    const std::vector<Press> all = presses(tag, *root);
    if (tag == UiTag::SLG) say(tag, "cell tapped " + visit_.mapTap());
    say(tag, "open, " + std::to_string(all.size()) + " buttons");
    checkWords(tag, *root);
    const Snapshot opening = snapshot(root);
    lastPressed_.reset();
    std::set<std::string> restless;  // what changes from one opening to the next by itself
    // What changes while the panel stands untouched (a countdown's text or bar), watched
    // once for longer than a countdown's tick.
    if (!all.empty()) {
      run_.runFor(kWatchSeconds);
      for (const std::string& changed : differences(opening, snapshot(root))) restless.insert(changed);
    }
    // What changes while the panel stands, without what differs from one opening to the
    // next: a press in a state the walk gave is told apart from that state by this alone,
    // as what a kept state leaves at an opening (a list shown, a tab) is what it changes.
    const std::set<std::string> watched = restless;
    // The panel stands as it opened until a press changes something.
    bool asOpened = true;
    // The panel opened anew once a press changed it; false when it does not open again.
    const auto openAsBefore = [&] {
      if (asOpened) return true;
      root = reopen(tag, false);
      if (!root) return false;
      // What the opening left as the last press made it (a chosen channel the panel
      // keeps) is that press's, not a change by itself.
      const Snapshot reopened = snapshot(root);
      const std::set<std::string> unlikeLastPress = lastPressed_ ? differences(*lastPressed_, reopened) : std::set<std::string>{};
      for (const std::string& changed : differences(opening, reopened)) {
        if (!lastPressed_ || unlikeLastPress.count(changed)) restless.insert(changed);
      }
      asOpened = true;
      return true;
    };
    // Presses the listed button; false when the panel does not open again.
    const auto visit = [&](const Press& listed) {
      const std::string state = table_.neededState(panelName(tag), listed.command);
      // A state the walk gives (taps, waits, typing, a later row) is given before the
      // press; another state is left.
      const std::optional<binding_check::GivenState> given = table_.givenState(panelName(tag), listed.command);
      if (!state.empty() && !given) {
        say(tag, listed.name() + " left: it needs " + state);
        return true;
      }
      if (!openAsBefore()) return false;
      const auto find = [&] {
        std::optional<Press> found;
        for (Press& now : presses(tag, *root)) {
          if (now.name() == listed.name()) found = std::move(now);
        }
        return found && found->button ? found : std::nullopt;
      };
      std::optional<Press> press = find();
      if (!press) {
        fail(tag, listed.name() + ": gone when the panel opens again");
        return true;
      }
      if (given && !giveState(tag, *root, *given, listed.name(), restless)) {
        asOpened = false;
        return true;
      }
      // The steps may have made the panel's rows anew.
      if (given && !(press = root ? find() : std::nullopt)) {
        fail(tag, listed.name() + ": gone once its state is given");
        asOpened = false;
        return true;
      }
      if (given && given->row > 0 && !onLaterRow(tag, *root, *press, given->row)) {
        asOpened = false;
        return true;
      }
      if (pressOne(tag, root, *press, given ? watched : restless,
                   given ? std::optional<std::string>(Described(*given)) : std::nullopt)) {
        back(tag, root);
        asOpened = false;
      }
      return true;
    };
    for (const Press& listed : all) {
      if (!visit(listed)) return;
    }
    // The buttons the opening lacked that the presses made (the rows a tab fills), which
    // the panel keeps as it opens again, when the table names the press they follow.
    const std::vector<std::string> stated = table_.stateCommands(panelName(tag));
    const bool lacked = std::any_of(stated.begin(), stated.end(), [&](const std::string& command) {
      return table_.givenState(panelName(tag), command) &&
             std::none_of(all.begin(), all.end(), [&](const Press& p) { return p.command == command; });
    });
    if (!lacked) {
      if (asOpened) back(tag, root);
      return;
    }
    if (!openAsBefore()) return;
    std::vector<Press> later;
    for (Press& now : presses(tag, *root)) {
      const bool listed = std::any_of(all.begin(), all.end(), [&](const Press& p) { return p.name() == now.name(); });
      if (!listed && table_.givenState(panelName(tag), now.command)) later.push_back(std::move(now));
    }
    for (const Press& listed : later) {
      say(tag, listed.name() + " made by the presses");
      if (!visit(listed)) return;
    }
    if (asOpened) back(tag, root);
  }

  // A finger held on each icon beside the main screen that a tip explains, then lifted:
  // the tooltip pop-up shows the icon's tip while it is held and hides as it lifts. An
  // icon held without the tip shown, a tip left shown, or an error logged, fails.
  void holdTips() {
    for (const plat::Ref<plat::GameObject>& icon : TipIcons()) {
      if (!icon) continue;
      const std::string name = "hold on " + TipIconPath(*icon);
      plat::Vector2 point;
      if (const std::optional<std::string> why = Unreachable(*icon, point)) {
        say(UiTag::MainScreen, name + " not held: " + *why);
        fail(UiTag::MainScreen, name + ": not held: " + *why);
        continue;
      }
      logs_.take();
      requests_.take();
      if (!Hold(point)) {
        fail(UiTag::MainScreen, name + ": no touch path to hold it");
        continue;
      }
      run_.runFor(kTipHoldSeconds);
      const POP_ToolTip_View* tip = ShownTip(engine_);
      std::string text = "nothing";
      if (tip) {
        text = "pop-up Pop_ToolTip \"" + tip->m_model->Name() + "\": \"" + tip->m_model->Tip() + "\"";
        checkWords(UiTag::MainScreen, tip->gameObject());
        if (onPopUp) onPopUp("Pop_ToolTip", tip->gameObject());
      }
      Lift();
      run_.runFor(kFollowSeconds);
      const bool left = tip && ShownTip(engine_) != nullptr;
      if (tip) text += left ? ", left shown as the finger lifts" : ", hidden as the finger lifts";
      bool faulty = !tip || left;
      for (const std::string& line : logs_.take()) {
        text += line.starts_with("warning: ") ? ", warns \"" + line.substr(9) + "\"" : ", logs " + line;
        faulty = faulty || !line.starts_with("warning: ");
      }
      for (const std::string& id : requests_.take()) text += ", request " + id;
      say(UiTag::MainScreen, name + " -> " + text);
      if (faulty) fail(UiTag::MainScreen, name + ": " + text);
    }
  }

  // The settings panel's logout on a channel without quick login, which asks first: the
  // confirmation ("logout_confirm") shows, in its logout layout while the server allows
  // changing the bound account, and its cancel side opens the account binding pop-up, a
  // road to it. The confirmation's own logout is never pressed: it ends the session. A
  // confirmation that does not show, or a cancel that opens nothing, fails.
  void confirmLogout() {
    static const std::string kPress = "Layout/Leave/Logout (LoginOut) on a channel without quick login";
    const auto failed = [this](const std::string& why) {
      say(UiTag::GameSetting, kPress + ": " + why);
      fail(UiTag::GameSetting, kPress + ": " + why);
    };
    plat::Ref<plat::GameObject> root = reopen(UiTag::GameSetting, true);
    if (!root) return failed("the settings panel does not open");
    logs_.take();
    requests_.take();
    const bool quick = GameComponent::isQuick;
    GameComponent::isQuick = false;
    const std::optional<std::string> unpressed = TapCommand(*root, "LoginOut");
    run_.runFor(kFollowSeconds);
    GameComponent::isQuick = quick;
    Dialog_View* dialog = ShownDialog(engine_);
    if (unpressed || !dialog) {
      failed(unpressed.value_or("no confirmation"));
      return back(UiTag::GameSetting, root);
    }
    const std::string asked = dialog->model->MsgProperty.get();
    const bool changeOffered = dialog->model->ShowLoginOutProperty.get();
    checkWords(UiTag::GameSetting, dialog->gameObject());
    const std::optional<std::string> uncancelled = TapCommand(dialog->gameObject(), "leftButton");
    run_.settle(kSettleSeconds);
    const bool binding = ShownPopup(engine_, UiTag::POP_ChangeBind) != nullptr;
    std::string text = "pop-up POP_Dialog \"" + asked + "\"" + (changeOffered ? " offering the account change" : "") +
                       ", cancel " + (uncancelled ? *uncancelled : binding ? "-> pop-up POP_ChangeBind" : "-> nothing");
    for (const std::string& line : logs_.take()) text += ", logs " + line;
    for (const std::string& id : requests_.take()) text += ", request " + id;
    say(UiTag::GameSetting, kPress + " -> " + text);
    if (binding) {
      edges_[UiTag::GameSetting].push_back({UiTag::POP_ChangeBind, kPress + " > POP_Dialog Content/Left (leftButton)"});
    } else {
      fail(UiTag::GameSetting, kPress + ": " + text);
    }
    back(UiTag::GameSetting, root);
  }

  // The corps boss raid fought from the main screen as a player fights it
  // (TourBossFight.h): the raid screen, its map, the boss's cell and its card's battle,
  // the ready panel's start, and the end page the server's answer opens, looked at and
  // closed by its button. A step that cannot be taken or whose screen does not come, or
  // an error logged, fails.
  void fightBoss() {
    static constexpr double kStepSeconds = 6.0;  // the map's entry fades for 3 s
    const auto failed = [this](const std::string& why) {
      std::string text = why;
      if (plat::GameObject* warning = ShownPopup(engine_, "POP_Warning")) {
        for (const std::string& line : ShownTexts(*warning)) text += ", warning " + line;
      }
      for (const std::string& line : logs_.take()) text += ", logs " + line;
      say(UiTag::MainScreen, "boss fight: " + text);
      fail(UiTag::MainScreen, "boss fight: " + text);
      back(currentPanel(), {});
    };
    logs_.take();
    requests_.take();
    std::string road;
    const auto took = [&](const std::string& step) {
      road += (road.empty() ? "" : " > ") + step;
      for (const std::string& id : requests_.take()) road += " (request " + id + ")";
    };
    const auto current = [](UiTag tag) { return [tag] { return currentPanel() == tag; }; };
    if (visit_.open(UiTag::BossView, kSettleSeconds) != PanelVisit::Opened::Shown) return failed("the raid screen does not open");
    took("BossView");
    if (const auto why = TapCommand(*visit_.shown(UiTag::BossView), "EnterBoss")) return failed(*why);
    if (!run_.runUntil(kStepSeconds, current(UiTag::BossMapView))) return failed("the boss map does not open");
    run_.settle(kSettleSeconds);
    took("EnterBoss");
    CorpsBossGridBehaviour* cell = BossCell();
    if (!cell) return failed("the boss map shows no boss");
    TapBossCell(*cell);
    run_.runFor(kFollowSeconds);
    took("the boss's cell");
    if (plat::GameObject* card = BossCard(*cell); card && onPopUp) onPopUp("BossMapGridCard", *card);
    if (const auto why = TapBossCard(*cell)) return failed(*why);
    const auto ready = [] { return currentPanel() == UiTag::Battle && BattleManager::sceneState == BattleState::BATTLE_READY; };
    if (!run_.runUntil(kStepSeconds, ready)) return failed(road + " > " + kBossCardButton + ": no ready panel");
    run_.settle(kSettleSeconds);
    took(kBossCardButton);
    plat::GameObject* panel = visit_.shown(UiTag::Battle);
    if (!panel) return failed("the ready panel does not show");
    if (const auto why = TapCommand(*panel, "StartBattle")) return failed(*why);
    if (!run_.runUntil(kStepSeconds, [this] { return ShownBossEnd(engine_) != nullptr; })) {
      return failed(road + " > StartBattle: no end page");
    }
    run_.settle(kSettleSeconds);
    took("StartBattle");
    POP_BossBattleEnd_View* end = ShownBossEnd(engine_);
    checkWords(UiTag::MainScreen, end->gameObject());
    if (onPopUp) onPopUp("POP_BossBattleEnd", end->gameObject());
    // Its close reads as such once the page has stood its first second.
    run_.runFor(kWatchSeconds);
    const plat::Ref<plat::GameObject> page(end->gameObject());
    if (const auto why = TapCommand(end->gameObject(), "Close")) return failed(*why);
    if (!run_.runUntil(kStepSeconds, [this] { return ShownBossEnd(engine_) == nullptr; })) return failed("the end page stays");
    run_.settle(kSettleSeconds);
    took("POP_BossBattleEnd Close");
    std::string text = road + " -> panel " + panelName(currentPanel());
    bool faulty = false;
    for (const std::string& line : logs_.take()) {
      text += line.starts_with("warning: ") ? ", warns \"" + line.substr(9) + "\"" : ", logs " + line;
      faulty = faulty || !line.starts_with("warning: ");
    }
    say(UiTag::MainScreen, "boss fight: " + text);
    if (faulty) fail(UiTag::MainScreen, "boss fight: " + text);
    if (!visit_.close(currentPanel(), nullptr)) fail(UiTag::MainScreen, "boss fight: the main screen does not come back");
    logs_.take();
    requests_.take();
  }

  // Each building of the home station tapped from the main screen, as a player opens its
  // screen: a tap that opens a panel is the first press of the roads to it. A tap after
  // which no panel opens, or that logs an error, fails.
  void tapStation() {
    for (const plat::Ref<plat::GameObject>& building : StationBuildings()) {
      if (!building) continue;
      const std::string name = "station tap on " + building->name();
      logs_.take();
      requests_.take();
      const UiTag before = currentPanel();
      const std::string how = TapStationBuilding(*building);
      // The tap enters the station screen, which goes on to the building's own.
      run_.limitPhase(kStationTapSeconds);
      while (run_.timeLeft() && (currentPanel() == before || currentPanel() == UiTag::Building)) run_.frame();
      run_.settle(kSettleSeconds);
      const UiTag after = currentPanel();
      std::string text = after == before ? "nothing" : "panel " + panelName(after);
      bool faulty = after == before;
      for (const std::string& line : logs_.take()) {
        text += line.starts_with("warning: ") ? ", warns \"" + line.substr(9) + "\"" : ", logs " + line;
        faulty = faulty || !line.starts_with("warning: ");
      }
      requests_.take();
      say(UiTag::MainScreen, name + " " + how + " -> " + text);
      if (after != before) edges_[UiTag::MainScreen].push_back({after, name});
      if (faulty) fail(UiTag::MainScreen, name + ": " + text);
      if (!visit_.close(after, nullptr)) fail(UiTag::MainScreen, name + ": the main screen does not come back");
      logs_.take();
    }
  }

  // Objects shown or hidden by where the camera stands, which replies move over a time the
  // walk does not wait for: the star map's edge marker. Left out of the changes.
  static bool Unsteady(const std::string& path) {
    static constexpr std::string_view kUnsteady[] = {"/MarpPos"};
    return std::any_of(std::begin(kUnsteady), std::end(kUnsteady), [&](std::string_view name) {
      const std::size_t at = path.find(name);
      return at != std::string::npos && (at + name.size() == path.size() || path[at + name.size()] == '/');
    });
  }

  // What runs as a tap comes, so that what the press starts can be told apart.
  void markPress() {
    requests_.pressed();
    countdownsAtPress_ = TimeEventManager::Instance().listed();
    fadesAtPress_ = plat::Engine::current().FindObjectsOfType<Corvane::Effect::CameraFade>();
  }

  // A short countdown (of longest seconds at most) the last press started (a slide before a
  // panel is entered) or a screen fade it started (the fade before the colonize ship is
  // entered) still runs.
  bool shortCountdownRunning(float longest = kShortCountdownSeconds) const {
    for (const std::shared_ptr<TimeEvent>& event : TimeEventManager::Instance().listed()) {
      // The clock's float seconds make a second's countdown end a little after a second
      // later, the more the later it starts.
      if (event->endTime - event->startTime > longest + kClockRounding) continue;
      if (std::find(countdownsAtPress_.begin(), countdownsAtPress_.end(), event) == countdownsAtPress_.end()) return true;
    }
    for (const Corvane::Effect::CameraFade* fade : plat::Engine::current().FindObjectsOfType<Corvane::Effect::CameraFade>()) {
      if (std::find(fadesAtPress_.begin(), fadesAtPress_.end(), fade) == fadesAtPress_.end()) return true;
    }
    return false;
  }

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
                   std::set<std::string>& moving, const std::function<std::size_t()>& sent) {
    std::set<std::string> moved;
    std::size_t sentBefore = sent();
    const bool quiet = run_.settle(kSettleSeconds, [&](bool) {
      Snapshot now = snapshot(root);
      moved = differences(last, now);
      for (const std::string& path : restless) moved.erase(path);
      const bool same = sent() == sentBefore && moved.empty() && now.panel == last.panel &&
                        now.views == last.views && !shortCountdownRunning();
      last = std::move(now);
      sentBefore = sent();
      return same;
    });
    if (!quiet) moving = std::move(moved);
    return last;
  }

  // Taps the first row of each of the panel's lists that has one, as a player selects a
  // row; the rows tapped, as "list[0]", or empty.
  std::vector<std::string> selectFirstRows(UiTag tag, plat::GameObject& root) {
    std::vector<std::string> tapped;
    for (plat::ui::ItemsSourceBinding* list : root.GetComponentsInChildren<plat::ui::ItemsSourceBinding>()) {
      plat::GameObject* row = list->row(0);
      plat::Vector2 point;
      if (!row || !list->selectOnClick || Unreachable(*row, point) || !Tap(point)) continue;
      run_.runFor(0.1);
      tapped.push_back(list->gameObject().name() + "[0]");
    }
    if (!tapped.empty()) {
      run_.settle(kSettleSeconds);
      if (onShown) onShown(tag, root);
    }
    return tapped;
  }

  // Moves the press to the same button in the given row (from 0) of its list; false when
  // the list has no such row (said: a list of fewer rows has no other row to choose), the
  // button is a later row's (said: the first row's stands for the list), or the button is
  // in no list (a failure: the state names a row of nothing).
  bool onLaterRow(UiTag tag, plat::GameObject& root, Press& press, int row) {
    const std::string nth = "row " + std::to_string(row + 1);
    const RowButton found = press.button ? LaterRowButton(root, *press.button, static_cast<std::size_t>(row)) : RowButton{};
    switch (found.where) {
      case RowButton::Where::NoList:
        fail(tag, press.name() + ": its state names " + nth + ", and the button is in no list's row");
        return false;
      case RowButton::Where::NoSuchRow:
        say(tag, press.name() + " left: its list has no " + nth + " with the button");
        return false;
      case RowButton::Where::LaterRow:
        say(tag, press.name() + " left: a later row's, and its list's " + nth + " is pressed from the first row's");
        return false;
      case RowButton::Where::Found:
        break;
    }
    plat::ui::ClickCommandBinding* button = found.button;
    // A bound list's rows are named by their index; a wrap list's rows are not.
    if (const std::size_t first = press.path.rfind("[0]"); first != std::string::npos) {
      press.path.replace(first, 3, "[" + std::to_string(row) + "]");
    } else {
      press.path += " on " + nth;
    }
    press.button = plat::Ref<plat::ui::ClickCommandBinding>(*button);
    return true;
  }

  // Takes the steps of the state another press needs, each waited for as a press is:
  // taps on the panel's buttons, waits, a line typed into its input. False (a failure)
  // when a step cannot be taken.
  bool giveState(UiTag tag, plat::GameObject& root, const binding_check::GivenState& state,
                 const std::string& pressName, const std::set<std::string>& restless) {
    const plat::Ref<plat::GameObject> held(root);
    for (const binding_check::StateStep& step : state.steps) {
      if (!held) {
        fail(tag, pressName + ": the panel closed while its state was given");
        return false;
      }
      markPress();
      if (step.kind == binding_check::StateStep::Kind::Press && !tapFirst(tag, *held, step.command, pressName)) return false;
      if (step.kind == binding_check::StateStep::Kind::Wait) run_.runFor(step.seconds);
      if (step.kind == binding_check::StateStep::Kind::Type) {
        plat::ui::TextInput* input = InputBoundTo(*held, step.input);
        const std::optional<std::string> why = input ? TapInput(*input) : std::optional<std::string>("none bound");
        if (why) {
          fail(tag, pressName + ": no text input of " + step.input + " to type into: " + *why);
          return false;
        }
        run_.runFor(kTypeSeconds);
        if (!input->isSelected()) {
          fail(tag, pressName + ": the text input is not selected by a tap");
          return false;
        }
        input->Insert(step.text);
      }
      std::set<std::string> unused;
      std::size_t sent = 0;
      settled(held, snapshot(held), restless, unused, [&] { return sent += requests_.take().size(); });
    }
    return true;
  }

  // Taps the panel's first shown button of the command (of two lists' rows, the one the
  // page shows), as a step of the state another press needs; false (a failure) when the
  // panel has no such button to tap.
  bool tapFirst(UiTag tag, plat::GameObject& root, const std::string& command, const std::string& pressName) {
    std::optional<Press> first;
    plat::Vector2 point;
    std::optional<std::string> unreachable = "none";
    for (Press& now : presses(tag, root)) {
      if (now.command != command || !now.button) continue;
      const std::optional<std::string> why = Unreachable(now.button->gameObject(), point);
      if (first && (why && !why->starts_with(kCovered))) continue;
      first = std::move(now);
      unreachable = why;
      if (!why || why->starts_with(kCovered)) break;
    }
    if (unreachable && unreachable->starts_with(kCovered)) {
      TapCovered(first->button->gameObject());
    } else if (unreachable || !Tap(point)) {
      fail(tag, pressName + ": no button of " + command + " to tap first");
      return false;
    }
    return true;
  }

  // Presses the button; true when the panel may no longer stand as it opened.
  // state: the steps taken before, said, when the table's state was given (empty for a
  // later row alone): the press is then checked as any is, whatever the table's reason.
  bool pressOne(UiTag tag, const plat::Ref<plat::GameObject>& root, const Press& press,
                const std::set<std::string>& restless, const std::optional<std::string>& state = std::nullopt) {
    const std::string name = press.name();
    plat::Vector2 point;
    std::optional<std::string> unreachable = Unreachable(press.button->gameObject(), point);
    std::string given = state.value_or("");
    if (unreachable && !unreachable->starts_with(kCovered) && !state) {
      std::string rows;
      for (const std::string& row : selectFirstRows(tag, *root)) rows += (rows.empty() ? "" : ", ") + row;
      if (!rows.empty()) given = "tapping " + rows;
      if (!given.empty() && root && press.button) unreachable = Unreachable(press.button->gameObject(), point);
    }
    if (unreachable && !unreachable->starts_with(kCovered)) {
      say(tag, name + " not pressed: " + *unreachable + (given.empty() ? "" : " after " + given));
      if (state) fail(tag, name + ": not pressed in the state the table gives it: " + *unreachable);
      logs_.take();
      requests_.take();
      return state || !given.empty();
    }
    // What the state given changes by itself (a bar it set running) is no change of this
    // press: it is watched as the panel's opening is.
    std::set<std::string> still = restless;
    if (state) {
      const Snapshot gave = snapshot(root);
      run_.runFor(kWatchSeconds);
      for (const std::string& changed : differences(gave, snapshot(root))) still.insert(changed);
    }
    // The last press's delayed effects run out first (its countdowns, listed since it came).
    run_.runUntil(kDelayedEffectSeconds, [&] { return !shortCountdownRunning(kDelayedEffectSeconds); });
    const Snapshot before = snapshot(root);
    logs_.take();
    requests_.take();
    hostCalls_.take();
    std::vector<std::string> beforeValues;
    for (const auto& [path, value] : before.values) beforeValues.push_back(path + "=" + value);
    markPress();
    if (unreachable) {
      TapCovered(press.button->gameObject());
    } else if (!Tap(point)) {
      fail(tag, name + ": no touch path to tap it");
      return false;
    }
    std::vector<std::string> requests;
    // A request sent again is named once: the map's view window follows the camera at most
    // twice a second, so how often it goes out depends on the frames, not on the press.
    const auto followed = [&] {
      for (std::string& id : requests_.take()) {
        if (std::find(requests.begin(), requests.end(), id) == requests.end()) requests.push_back(std::move(id));
      }
      return currentPanel() != before.panel || openViews() != before.views || !requests.empty();
    };
    run_.limitPhase(kFollowSeconds);
    while (run_.timeLeft() && !followed()) run_.frame();
    std::set<std::string> moving;  // what still moves once the answers are in
    const Snapshot after = settled(root, snapshot(root), still, moving, [&] {
      followed();
      return requests.size();
    });
    std::vector<std::string> follows;
    std::vector<std::string> toPress;  // the pop-ups shown whose buttons are pressed after
    if (after.panel != before.panel) {
      follows.push_back("panel " + panelName(after.panel));
      edges_[tag].push_back({after.panel, name});
    }
    for (const std::string& view : after.views) {
      if (before.views.count(view) || view == panelName(after.panel)) continue;
      follows.push_back("pop-up " + view);
      const UiTag opened = tagNamed(view);
      if (opened != UiTag::None) edges_[tag].push_back({opened, name});
      if (plat::GameObject* shown = ShownPopup(engine_, view)) {
        checkWords(tag, *shown);
        // A pop-up no tag opens is looked at here, as the press shows it.
        if (onPopUp && opened == UiTag::None) onPopUp(view, *shown);
        if (opened == UiTag::None && PressedPopUp(view)) toPress.push_back(view);
      }
    }
    if (after.panel == before.panel && root) checkWords(tag, *root);
    if (after.panel == before.panel && root) {
      lastPressed_ = after;
      // The rows a press fills (a tab's list) are looked at as it leaves them.
      if (onShown) onShown(tag, *root);
    } else {
      lastPressed_.reset();
    }
    for (const std::string& id : requests) follows.push_back("request " + id);
    for (const std::string& method : hostCalls_.take()) follows.push_back("host " + method);
    if (!root) follows.push_back("closes");
    // What a closed pop-up showed is gone with it: its values say nothing more.
    if (root && after.panel == before.panel) {
      // The changed values and shown objects, the first few by name.
      static constexpr std::size_t kNamed = 4;
      // An object shown or hidden whole is named once, not with all below it.
      std::vector<std::string> changed;
      for (const std::string& path : differences(before, after)) {
        if (still.count(path) || moving.count(path) || Unsteady(path)) continue;
        if (!changed.empty() && path.starts_with(changed.back() + "/")) continue;
        changed.push_back(path);
      }
      std::string text;
      for (std::size_t i = 0; i < changed.size() && i < kNamed; ++i) text += (i == 0 ? "" : " ") + changed[i];
      if (changed.size() > kNamed) text += " and " + std::to_string(changed.size() - kNamed) + " more";
      if (!changed.empty()) follows.push_back("changes " + text);
    }
    bool faulty = false;
    for (const std::string& line : logs_.take()) {
      if (line.starts_with("warning: ")) {
        follows.push_back("warns \"" + line.substr(9) + "\"");
        // A command its model lacks, or a template refused, is a fault of the screen.
        faulty = faulty || line.find("Unknown command") != std::string::npos ||
                 line.find("UI template") != std::string::npos;
      } else {
        follows.push_back("logs " + line);
        faulty = true;
      }
    }
    checkAsked(tag);
    std::string text;
    for (const std::string& line : follows) text += (text.empty() ? "" : ", ") + line;
    const std::string tapped = given.empty() ? "" : " (after " + given + ")";
    const BindingTable::Entry* reasoned = table_.find(panelName(tag), "command", press.command);
    if (follows.empty()) {
      if ((reasoned && !state) || ButtonWalk::AsksNothing(press.command, beforeValues)) {
        say(tag, name + tapped + " -> nothing, as nothing is asked of it now");
      } else {
        say(tag, name + tapped + " -> nothing");
        fail(tag, name + ": nothing follows");
      }
      return state || !given.empty();
    }
    say(tag, name + tapped + " -> " + text);
    if (faulty && (!reasoned || state)) fail(tag, name + ": " + text);
    for (const std::string& view : toPress) pressPopUp(tag, view);
    return true;
  }

  // A pop-up no tag opens, shown by a press, whose bound buttons only close it: they are
  // pressed the first time it shows (the others of a pop-up, as the buttons before them
  // leave it shown).
  static bool PressedPopUp(std::string_view view) { return view == "POP_Announce" || view == "POP_ShowGetAward"; }

  // The bound buttons of the shown pop-up tapped in turn while it shows, the first time a
  // press shows it; what follows each is said. One after which the pop-up stays and
  // nothing is sent, or that logs an error, fails.
  void pressPopUp(UiTag tag, const std::string& view) {
    if (!popUpsPressed_.insert(view).second) return;
    plat::GameObject* shown = ShownPopup(engine_, view);
    if (!shown) return;
    const plat::Ref<plat::GameObject> page(*shown);
    for (const Press& press : presses(*shown, shown)) {
      const std::string name = "pop-up " + view + " " + press.name();
      if (!page || !page->activeInHierarchy()) {
        say(tag, name + " not pressed: the pop-up is gone");
        continue;
      }
      logs_.take();
      requests_.take();
      if (const auto why = TapCommand(*page, press.command)) {
        say(tag, name + " not pressed: " + *why);
        fail(tag, name + ": " + *why);
        continue;
      }
      run_.runUntil(kFollowSeconds, [this, &view] { return ShownPopup(engine_, view) == nullptr; });
      run_.settle(kSettleSeconds);
      std::vector<std::string> follows;
      if (!ShownPopup(engine_, view)) follows.push_back("closes");
      for (const std::string& id : requests_.take()) follows.push_back("request " + id);
      bool faulty = follows.empty();
      for (const std::string& line : logs_.take()) {
        follows.push_back(line.starts_with("warning: ") ? "warns \"" + line.substr(9) + "\"" : "logs " + line);
        faulty = faulty || !line.starts_with("warning: ");
      }
      std::string text;
      for (const std::string& line : follows) text += (text.empty() ? "" : ", ") + line;
      say(tag, name + " -> " + (text.empty() ? "nothing" : text));
      if (faulty) fail(tag, name + ": " + (text.empty() ? "nothing follows" : text));
    }
  }

  // A chat window a press opened (the map HUD's shared position, the chat's own strip)
  // closed as its close button closes it, its channel and input line as the walk found
  // them, so that the chat's own presses come as from the main screen.
  void closeOpenedChat() {
    for (Chat_View* chat : engine_.FindObjectsOfType<Chat_View>()) {
      Chat_Model* model = chat->model.get();
      if (!model || !model->IsChatShow.get()) continue;
      model->CloseChat();
      model->ChatIndex.set(Chat_Model::Type_Global);
      model->InputMsg.set("");
    }
  }

  // The pop-ups the press opened closed, the panel closed and the main screen current.
  void back(UiTag tag, const plat::Ref<plat::GameObject>& root) {
    closeOpenedChat();
    Corvane::UI::UITopManager::HideDialog();
    if (Corvane::UI::UITopManager::IsShowServerWaiting()) Corvane::UI::UITopManager::HideServerWaiting();
    const std::set<std::string> views = openViews();
    for (Corvane::UI::UIInterface* view : engine_.FindObjectsOfType<Corvane::UI::UIInterface>()) {
      plat::GameObject& object = view->gameObject();
      if (!object.activeInHierarchy() || !object.name().ends_with("(Clone)")) continue;
      if (root && &object == root.get()) continue;
      view->hide();
      plat::Destroy(object);
    }
    if (!visit_.close(tag, root.get())) fail(tag, "the main screen does not come back");
    requests_.take();
    for (const std::string& line : logs_.take()) {
      if (!line.starts_with("warning: ")) fail(tag, "closing logged " + line);
    }
  }

  // The shortest road of presses from the main screen to every panel with a view, the
  // presses taken in the walk's order (breadth first, so the first road found is kept).
  void printRoads() {
    std::map<UiTag, std::string> roads;  // the presses, "PANEL BUTTON (COMMAND) > ..."
    std::deque<UiTag> queue;
    for (const UiTag start : starts_) {
      roads[start] = "";
      queue.push_back(start);
    }
    while (!queue.empty()) {
      const UiTag from = queue.front();
      queue.pop_front();
      for (const Edge& edge : edges_[from]) {
        if (roads.count(edge.to)) continue;
        roads[edge.to] = (roads[from].empty() ? "" : roads[from] + " > ") + panelName(from) + " " + edge.press;
        queue.push_back(edge.to);
      }
    }
    for (const UiTag tag : Corvane::UI::AllUiTags()) {
      if (tag == UiTag::None || HasNoView(tag)) continue;
      const std::string name = panelName(tag);
      if (const auto road = roads.find(tag); road != roads.end()) {
        if (table_.find(name, "panel", "-")) fail(tag, "a press opens it, yet the binding table names what opens it");
        const std::string start = tag == UiTag::MainScreen ? "the main screen" : "shown with the main screen";
        std::printf("command: road to %s: %s\n", name.c_str(), road->second.empty() ? start.c_str() : road->second.c_str());
      } else if (const std::string by = table_.openedBy(name); !by.empty()) {
        std::printf("command: road to %s: none; opened by %s\n", name.c_str(), by.c_str());
      } else {
        std::printf("command: road to %s: none\n", name.c_str());
        fail(tag, "no press opens it, and the binding table names nothing that does");
      }
    }
  }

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
  UntextedKeys untexted_;
  std::vector<std::string> failures_;
};

}  // namespace client_road
