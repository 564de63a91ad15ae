#include "tools/tour/TourEveryCommand.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "guide/missions/Pop_RewardTip.h"
#include "platform/bind/BindingPath.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "player/host/JShareManager.h"
#include "player/missions/MissionManager.h"
#include "social/chat/Chat_Model.h"
#include "social/chat/Chat_View.h"
#include "tools/tour/TourBossFight.h"
#include "tools/tour/TourEditorTap.h"
#include "tools/tour/TourGivenState.h"
#include "tools/tour/TourMapTap.h"
#include "tools/tour/TourNoView.h"
#include "tools/tour/TourPanelShown.h"
#include "tools/tour/TourSliderDrag.h"
#include "tools/tour/TourStarTap.h"
#include "tools/tour/TourTap.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTagList.h"

namespace client_road {

bool CommandWalk::walk() {
  for (const std::string& fault : table_.faults()) fail("the binding table: " + fault);
  // Keys without a text that the login and the steps before the walk asked for.
  for (const std::string& fault : untexted_.faults()) fail("before the walk: " + fault);
  logs_.take();
  requests_.take();
  // The run's player stays in the new-player guide, or past it, for the whole walk.
  pastGuide_ = !MissionManager::IsNewPlayerGuide();
  Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
  // The panels that show with the main screen are where every road starts.
  for (const UiTag tag : Corvane::UI::AllUiTags()) {
    const plat::GameObject* panel = tag == UiTag::None ? nullptr : ui.GetUIObject(tag);
    if (tag == UiTag::MainScreen || (panel && panel->activeInHierarchy())) starts_.insert(tag);
  }
  for (const UiTag tag : Corvane::UI::AllUiTags()) {
    if (tag == UiTag::None || HasNoView(tag)) continue;
    if (onView) onView(tag);
    for (entrance_ = 0; entrance_ < Entrances(tag); ++entrance_) visitPanel(tag);
    entrance_ = 0;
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

bool CommandWalk::met(UiTag tag, const std::string& command) const {
  return met_.count(panelName(tag) + " " + command) > 0;
}

void CommandWalk::meet(UiTag tag, const std::string& command) {
  met_.insert(panelName(tag) + " " + command);
}

void CommandWalk::say(UiTag tag, const std::string& text) {
  std::printf("command: %s %s\n", panelName(tag).c_str(), text.c_str());
}

void CommandWalk::fail(const std::string& failure) {
  if (std::find(failures_.begin(), failures_.end(), failure) == failures_.end()) failures_.push_back(failure);
}

std::vector<CommandWalk::Press> CommandWalk::presses(UiTag tag, plat::GameObject& root) {
  std::vector<Press> found = presses(root, &root);
  if (plat::GameObject* hud = tag == UiTag::SLG ? MapCellHud() : nullptr) {
    for (Press& press : presses(*hud, hud->parent())) found.push_back(std::move(press));
  }
  return found;
}

std::vector<CommandWalk::Press> CommandWalk::presses(plat::GameObject& root, const plat::GameObject* stop) {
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
    if (InSpareWrapRow(button->gameObject(), stop)) continue;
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

void CommandWalk::collectShown(const plat::GameObject& object, const std::string& prefix, std::set<std::string>& out) {
  if (!object.activeInHierarchy()) return;
  const std::string path = prefix.empty() ? object.name() : prefix + "/" + object.name();
  out.insert(path);
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (const plat::GameObject* child = object.GetChild(i)) collectShown(*child, path, out);
  }
}

std::set<std::string> CommandWalk::openViews() {
  std::set<std::string> names = ShownViews(engine_);
  if (Corvane::UI::UITopManager::IsShowServerWaiting()) names.insert("POP_ServerWait");
  // The reward tip is a label of its own, no view: its pop-up while it shows.
  for (const Pop_RewardTip* tip : engine_.FindObjectsOfType<Pop_RewardTip>()) {
    if (tip->gameObject().activeInHierarchy()) names.insert(panelName(UiTag::POP_RewardTip));
  }
  return names;
}

void CommandWalk::takeValues(const plat::GameObject& object, const std::string& prefix, std::map<std::string, std::string>& out) {
  std::map<std::string, int> seen;
  for (const std::string& text : BoundValueTexts(object)) {
    const std::size_t equals = text.find('=');
    const std::string path = prefix + text.substr(0, equals);
    const int n = ++seen[path];
    out[n == 1 ? path : path + "#" + std::to_string(n)] = text.substr(equals + 1);
  }
}

CommandWalk::Snapshot CommandWalk::snapshot(const plat::Ref<plat::GameObject>& root) {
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

std::set<std::string> CommandWalk::differences(const Snapshot& a, const Snapshot& b) {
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

Dialog_View* CommandWalk::ShownDialog(plat::Engine& engine) {
  for (Dialog_View* view : engine.FindObjectsOfType<Dialog_View>()) {
    if (view->model && view->gameObject().activeInHierarchy()) return view;
  }
  return nullptr;
}

UiTag CommandWalk::tagNamed(const std::string& name) {
  for (const UiTag tag : Corvane::UI::AllUiTags()) {
    if (tag != UiTag::None && panelName(tag) == name) return tag;
  }
  return UiTag::None;
}

plat::Ref<plat::GameObject> CommandWalk::reopen(UiTag tag, bool first) {
  const PanelVisit::Opened opened = visit_.open(tag, kSettleSeconds, entrance_);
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
    if (visit_.open(tag, kSettleSeconds, entrance_) == PanelVisit::Opened::Shown) {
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

void CommandWalk::checkWords(UiTag tag, const plat::GameObject& root) {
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

void CommandWalk::checkAsked(UiTag tag) {
  for (const std::string& fault : untexted_.faults()) {
    say(tag, fault);
    fail(tag, fault);
  }
}

void CommandWalk::visitPanel(UiTag tag) {
  plat::Ref<plat::GameObject> root = reopen(tag, true);
  if (!root) return;
  std::vector<Press> all = presses(tag, *root);
  const std::string entranceName = EntranceName(tag, entrance_);
  // By a later entrance, the panel's buttons the entrances before pressed or left for their
  // state are not pressed again.
  if (entrance_ > 0) {
    std::erase_if(all, [&](const Press& p) { return met(tag, p.command); });
  }
  if (tag == UiTag::SLG) say(tag, "cell tapped " + visit_.mapTap());
  const std::string by = entranceName.empty() ? "" : " on " + entranceName;
  say(tag, "open" + by + ", " + std::to_string(all.size()) + " buttons");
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
    // press; another state is left, as is a veteran's where the player is in the guide and
    // a new player's where the player is past it.
    const std::optional<binding_check::GivenState> given = table_.givenState(panelName(tag), listed.command);
    if (!state.empty() && (!given || (given->veteran && !pastGuide_) || (given->newPlayer && pastGuide_))) {
      say(tag, listed.name() + " left: it needs " + state);
      meet(tag, listed.command);
      // A button left for its state is one the walk met, unpressed, as the census counts it.
      if (onTap) onTap(panelName(tag), listed.command, listed.path, "left for the state it needs");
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
    std::string said;  // the steps taken, as the press's line says them
    // Each way in turn, on the panel opened anew, until one leaves the button tappable.
    const std::size_t ways = given ? given->ways.size() : 0;
    for (std::size_t way = 0; way < ways; ++way) {
      if (way > 0) {
        asOpened = false;
        if (!openAsBefore()) return false;
      }
      if (!giveState(tag, *root, given->ways[way], listed.name(), restless, said)) {
        asOpened = false;
        return true;
      }
      // The steps may have made the panel's rows anew.
      if (!(press = root ? find() : std::nullopt)) {
        fail(tag, listed.name() + ": gone once its state is given");
        asOpened = false;
        return true;
      }
      plat::Vector2 point;
      const std::optional<std::string> why = Unreachable(press->button->gameObject(), point);
      if (!why || why->starts_with(kCovered)) break;
    }
    if (given && given->row > 0 && !onLaterRow(tag, *root, *press, given->row)) {
      asOpened = false;
      return true;
    }
    if (pressOne(tag, root, *press, given ? watched : restless,
                 given ? std::optional<std::string>(said) : std::nullopt)) {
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
    return table_.givenState(panelName(tag), command) && !met(tag, command) &&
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
    if (!listed && !met(tag, now.command) && table_.givenState(panelName(tag), now.command)) later.push_back(std::move(now));
  }
  for (const Press& listed : later) {
    say(tag, listed.name() + " made by the presses");
    if (!visit(listed)) return;
  }
  if (asOpened) back(tag, root);
}

bool CommandWalk::Unsteady(const std::string& path) {
  static constexpr std::string_view kUnsteady[] = {"/MarpPos"};
  return std::any_of(std::begin(kUnsteady), std::end(kUnsteady), [&](std::string_view name) {
    const std::size_t at = path.find(name);
    return at != std::string::npos && (at + name.size() == path.size() || path[at + name.size()] == '/');
  });
}

void CommandWalk::markPress() {
  requests_.pressed();
  countdownsAtPress_ = TimeEventManager::Instance().listed();
  fadesAtPress_ = plat::Engine::current().FindObjectsOfType<Corvane::Effect::CameraFade>();
}

bool CommandWalk::shortCountdownRunning(float longest) const {
  for (const std::shared_ptr<TimeEvent>& event : TimeEventManager::Instance().listed()) {
    // The clock's float seconds make a second's countdown end a little after a second
    // later, the more the later it starts.
    if (event->endTime - event->startTime > longest + kClockRounding) continue;
    if (std::find(countdownsAtPress_.begin(), countdownsAtPress_.end(), event) == countdownsAtPress_.end()) return true;
  }
  // A share's screenshot ends a frame or two after the countdown that starts it.
  if (const JShareManager* share = JShareManager::Instance(); share && share->capturing()) return true;
  for (const Corvane::Effect::CameraFade* fade : plat::Engine::current().FindObjectsOfType<Corvane::Effect::CameraFade>()) {
    if (std::find(fadesAtPress_.begin(), fadesAtPress_.end(), fade) == fadesAtPress_.end()) return true;
  }
  return false;
}

CommandWalk::Snapshot CommandWalk::settled(const plat::Ref<plat::GameObject>& root, Snapshot last,
                                           const std::set<std::string>& restless, std::set<std::string>& moving,
                                           const std::function<std::size_t()>& sent) {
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

std::vector<std::string> CommandWalk::selectFirstRows(UiTag tag, plat::GameObject& root) {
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

bool CommandWalk::onLaterRow(UiTag tag, plat::GameObject& root, Press& press, int row) {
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

bool CommandWalk::giveState(UiTag tag, plat::GameObject& root, const std::vector<binding_check::StateStep>& steps,
                            const std::string& pressName, const std::set<std::string>& restless, std::string& said) {
  using Kind = binding_check::StateStep::Kind;
  const plat::Ref<plat::GameObject> held(root);
  said.clear();
  for (const binding_check::StateStep& step : steps) {
    if (!held) {
      fail(tag, pressName + ": the panel closed while its state was given");
      return false;
    }
    said += (said.empty() ? "" : ", ") + DescribedStep(step);
    markPress();
    if (step.kind == Kind::Press &&
        !(step.row > 0 ? tapOnRow(tag, *held, step.command, step.row, pressName)
                       : tapFirst(tag, *held, step.command, pressName))) {
      return false;
    }
    if (step.kind == Kind::Wait) run_.runFor(step.seconds);
    if (step.kind == Kind::Choose) {
      plat::GameObject* row = ShownListRow(*held, step.list, static_cast<std::size_t>(step.row));
      const std::optional<std::string> why = row ? TapReaching(*row) : std::optional<std::string>("no such row shows");
      if (why) {
        fail(tag, pressName + ": " + DescribedStep(step) + ", which cannot be tapped: " + *why);
        return false;
      }
    }
    if (step.kind == Kind::Drag) {
      if (const std::optional<std::string> why = DragSlider(*held, step.field, static_cast<float>(step.value))) {
        fail(tag, pressName + ": " + DescribedStep(step) + ", which cannot be dragged: " + *why);
        return false;
      }
    }
    if (step.kind == Kind::StationTap || step.kind == Kind::UnitTap || step.kind == Kind::StarTap) {
      const std::string how = step.kind == Kind::StationTap ? TapStationSpot()
                              : step.kind == Kind::UnitTap  ? TapPlacedUnit()
                                                            : TapStar();
      if (how.starts_with("none: ")) {
        fail(tag, pressName + ": " + DescribedStep(step) + ", " + how);
        return false;
      }
      said += " " + how;
    }
    if (step.kind == Kind::Type) {
      plat::ui::TextInput* input = TypedInput(*held, step);
      const std::optional<std::string> why =
          input ? TapInput(*input) : std::optional<std::string>(step.field.empty() ? "none bound" : "none shown there");
      if (why) {
        fail(tag, pressName + ": no text input of " + (step.field.empty() ? step.input : step.field) +
                      " to type into: " + *why);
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

bool CommandWalk::tapOnRow(UiTag tag, plat::GameObject& root, const std::string& command, int row,
                           const std::string& pressName) {
  std::optional<std::string> why = "no button of it";
  for (Press& now : presses(tag, root)) {
    if (now.command != command || !now.button) continue;
    const RowButton found = LaterRowButton(root, *now.button, static_cast<std::size_t>(row));
    if (found.where == RowButton::Where::Found) {
      why = TapReaching(found.button->gameObject());
    } else {
      why = found.where == RowButton::Where::NoSuchRow ? "its list has no such row with it"
                                                       : "its first button is in no list's first row";
    }
    break;
  }
  if (why) {
    fail(tag, pressName + ": no button of " + command + " on row " + std::to_string(row + 1) + " to tap first: " + *why);
  }
  return !why;
}

bool CommandWalk::tapFirst(UiTag tag, plat::GameObject& root, const std::string& command, const std::string& pressName) {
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

bool CommandWalk::pressOne(UiTag tag, const plat::Ref<plat::GameObject>& root, const Press& press,
                           const std::set<std::string>& restless, const std::optional<std::string>& state) {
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
    // A state the table gives that leaves the button untapped here may be one this run's
    // player lacks (a veteran's station upgrades nothing): package_bindings fails it when
    // every run leaves the button untapped.
    if (onTap) onTap(panelName(tag), press.command, press.path, *unreachable);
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
  if (onTap) onTap(panelName(tag), press.command, press.path, "");
  meet(tag, press.command);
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

void CommandWalk::pressPopUp(UiTag tag, const std::string& view) {
  if (!popUpsPressed_.insert(view).second) return;
  plat::GameObject* shown = ShownPopup(engine_, view);
  if (!shown) return;
  const plat::Ref<plat::GameObject> page(*shown);
  for (const Press& press : presses(*shown, shown)) {
    const std::string name = "pop-up " + view + " " + press.name();
    if (!page || !page->activeInHierarchy()) {
      say(tag, name + " not pressed: the pop-up is gone");
      if (onTap) onTap(view, press.command, press.path, "the pop-up is gone");
      continue;
    }
    logs_.take();
    requests_.take();
    if (const auto why = TapCommand(*page, press.command)) {
      say(tag, name + " not pressed: " + *why);
      fail(tag, name + ": " + *why);
      continue;
    }
    if (onTap) onTap(view, press.command, press.path, "");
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

void CommandWalk::closeOpenedChat() {
  for (Chat_View* chat : engine_.FindObjectsOfType<Chat_View>()) {
    Chat_Model* model = chat->model.get();
    if (!model || !model->IsChatShow.get()) continue;
    model->CloseChat();
    model->ChatIndex.set(Chat_Model::Type_Global);
    model->InputMsg.set("");
  }
}

void CommandWalk::back(UiTag tag, const plat::Ref<plat::GameObject>& root) {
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

}  // namespace client_road
