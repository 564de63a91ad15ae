// The command walk's roads that take more than one panel's press: a finger held on the
// icons a tip explains, the corps boss fought to its end page, the settings panel's logout
// where the channel asks first, the home station's buildings tapped; and the shortest
// roads of presses to every panel, printed from all the presses.
#include "tools/tour/TourEveryCommand.h"

#include <cstdio>
#include <deque>
#include <string_view>

#include "core/boot/GameComponent.h"
#include "tools/tour/TourBossFight.h"
#include "tools/tour/TourNoView.h"
#include "tools/tour/TourPanelShown.h"
#include "tools/tour/TourStationTap.h"
#include "tools/tour/TourTap.h"
#include "tools/tour/TourTipHold.h"
#include "ui/shell/UiTagList.h"

namespace client_road {

// Holds a finger on each tip icon in turn; the tip must show during the hold and be gone after the
// lift. An icon fails when it cannot be reached or held, when no tip shows, when the tip stays, or
// when anything but a warning is logged.
void CommandWalk::holdTips() {
  for (const plat::Ref<plat::GameObject>& icon : TipIcons()) {
    if (!icon) continue;
    const std::string name = "hold on " + TipIconPath(*icon);
    plat::Vector2 point;
    if (const std::optional<std::string> why = Unreachable(*icon, point)) {
      say(UiTag::MainScreen, name + " not held: " + *why);
      fail(UiTag::MainScreen, name + ": not held: " + *why);
      continue;
    }
    // Emptied before the finger goes down, so that what is taken after the lift belongs to this
    // icon alone.
    logs_.take();
    requests_.take();
    if (!Hold(point)) {
      fail(UiTag::MainScreen, name + ": no touch path to hold it");
      continue;
    }
    run_.runFor(kTipHoldSeconds);
    // The tip is read while the finger is still down, since the lift is expected to hide it.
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
      // The prefix "warning: " is nine characters long, so "warning: no icon" is printed as warns
      // "no icon" and is no fault; a line without the prefix makes the icon faulty.
      text += line.starts_with("warning: ") ? ", warns \"" + line.substr(9) + "\"" : ", logs " + line;
      faulty = faulty || !line.starts_with("warning: ");
    }
    for (const std::string& id : requests_.take()) text += ", request " + id;
    say(UiTag::MainScreen, name + " -> " + text);
    if (faulty) fail(UiTag::MainScreen, name + ": " + text);
  }
}

// Presses logout with GameComponent::isQuick turned off, expects a confirmation dialog, cancels it
// and expects POP_ChangeBind to follow. Each way out after the panel has opened goes through
// back(), so the walk does not stay on the settings panel.
void CommandWalk::confirmLogout() {
  static const std::string kPress = "Layout/Leave/Logout (LoginOut) on a channel without quick login";
  const auto failed = [this](const std::string& why) {
    say(UiTag::GameSetting, kPress + ": " + why);
    fail(UiTag::GameSetting, kPress + ": " + why);
  };
  plat::Ref<plat::GameObject> root = reopen(UiTag::GameSetting, true);
  if (!root) return failed("the settings panel does not open");
  logs_.take();
  requests_.take();
  // The flag is shared by the whole client, so its value is kept here and put back before the
  // first return below. It stays false through the follow time, so that whatever the press sets
  // off in that time reads it as false too.
  const bool quick = GameComponent::isQuick;
  GameComponent::isQuick = false;
  const std::optional<std::string> unpressed = TapCommand(*root, "LoginOut");
  run_.runFor(kFollowSeconds);
  GameComponent::isQuick = quick;
  Dialog_View* dialog = ShownDialog(engine_);
  if (unpressed || !dialog) {
    // Gives the tap's own reason when the press could not be made, else "no confirmation".
    failed(unpressed.value_or("no confirmation"));
    return back(UiTag::GameSetting, root);
  }
  // The dialog's text and its offer are read before the cancel is tapped, as the dialog may be
  // gone afterwards.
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
  // The edge is added only when the pop-up was seen, and it lets printRoads lead a road to
  // POP_ChangeBind through this press. Logged lines are printed with the result but do not decide
  // it.
  if (binding) {
    edges_[UiTag::GameSetting].push_back({UiTag::POP_ChangeBind, kPress + " > POP_Dialog Content/Left (leftButton)"});
  } else {
    fail(UiTag::GameSetting, kPress + ": " + text);
  }
  back(UiTag::GameSetting, root);
}

// Plays the raid from its screen to the closed end page, with `road` growing by each step done.
// The first step that cannot be taken is reported through `failed` and ends the fight there. No
// edge is added to edges_, so printRoads does not count these steps as presses.
void CommandWalk::fightBoss() {
  static constexpr double kStepSeconds = 6.0;  // the map's entry fades for 3 s
  const auto failed = [this](const std::string& why) {
    std::string text = why;
    // A shown warning and the logged lines usually hold the reason a step failed, so they are
    // gathered before back() leaves the panel.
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
  // Adds a finished step and the requests sent since the one before: after "BossView", the step
  // "EnterBoss" with request 7 makes "BossView > EnterBoss (request 7)". Taking the requests
  // empties them, so an id is written to one step only.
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
  // The card is handed on before its button is tapped, because the tap leads away to the battle
  // panel. A missing card is passed over here and reported by TapBossCard on the next line.
  if (plat::GameObject* card = BossCard(*cell); card && onPopUp) onPopUp("BossMapGridCard", *card);
  if (const auto why = TapBossCard(*cell)) return failed(*why);
  // The battle panel being current is not enough: the battle must also have reached BATTLE_READY
  // before StartBattle is pressed.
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
  // The page is searched for anew in each frame of the wait; `end` is not used after the Close
  // tap, since the page it points to may be gone.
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
  // The walk's next road starts from the main screen, so failing to get back there is a fault of
  // its own, even when the fight went well.
  if (!visit_.close(currentPanel(), nullptr)) fail(UiTag::MainScreen, "boss fight: the main screen does not come back");
  logs_.take();
  requests_.take();
}

// Taps each building of the home station, records the panel it leads to as an edge from the main
// screen, and closes that panel so the next tap starts from the main screen again.
void CommandWalk::tapStation() {
  for (const plat::Ref<plat::GameObject>& building : StationBuildings()) {
    // Opening and closing panels for an earlier building can leave a later reference empty, so
    // each is tested at its turn.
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
    // The wait also ends when its time is up. A tap that changed nothing then counts as a fault,
    // while one still on Building is recorded as leading there.
    const UiTag after = currentPanel();
    std::string text = after == before ? "nothing" : "panel " + panelName(after);
    bool faulty = after == before;
    for (const std::string& line : logs_.take()) {
      text += line.starts_with("warning: ") ? ", warns \"" + line.substr(9) + "\"" : ", logs " + line;
      faulty = faulty || !line.starts_with("warning: ");
    }
    // The requests are dropped, not printed; taking them only keeps them out of the next road's
    // line.
    requests_.take();
    say(UiTag::MainScreen, name + " " + how + " -> " + text);
    if (after != before) edges_[UiTag::MainScreen].push_back({after, name});
    if (faulty) fail(UiTag::MainScreen, name + ": " + text);
    if (!visit_.close(after, nullptr)) fail(UiTag::MainScreen, name + ": the main screen does not come back");
    logs_.take();
  }
}

// Searches breadth first over edges_ from the panels in starts_, so the first road found to a
// panel has the fewest presses. It then prints a line for each panel that has a view and compares
// it with the binding table. Call it after the walk's presses are done, as a missing edge reads as
// a missing road.
void CommandWalk::printRoads() {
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
      // A panel already in the map was reached by as few presses or fewer; skipping it also keeps
      // loops between panels from running on.
      if (roads.count(edge.to)) continue;
      // If panel P opens Q by "A (GoQ)" and Q opens R by "B (GoR)", with P a start, R's road reads
      // "P A (GoQ) > Q B (GoR)".
      roads[edge.to] = (roads[from].empty() ? "" : roads[from] + " > ") + panelName(from) + " " + edge.press;
      queue.push_back(edge.to);
    }
  }
  // A panel entry "as a veteran: WHY" names what opens the panel for a player in the
  // new-player guide, whereas a player past it reaches the panel by a press; "as a new
  // player: WHY" what opens it in the veteran's run, whereas the new player's reaches it.
  for (const UiTag tag : Corvane::UI::AllUiTags()) {
    if (tag == UiTag::None || HasNoView(tag)) continue;
    const std::string name = panelName(tag);
    const std::string by = table_.openedBy(name);
    const bool pressedHere = binding_check::OpenedByPressInRun(by, pastGuide_);
    // A road found fails only when the table names an opener that is no press in this run. Without
    // a road, a press the table promises for this run fails, another named opener is printed and
    // passes, and a panel with no entry fails.
    if (const auto road = roads.find(tag); road != roads.end()) {
      if (!by.empty() && !pressedHere) fail(tag, "a press opens it, yet the binding table names what opens it");
      const std::string start = tag == UiTag::MainScreen ? "the main screen" : "shown with the main screen";
      std::printf("command: road to %s: %s\n", name.c_str(), road->second.empty() ? start.c_str() : road->second.c_str());
    } else if (pressedHere) {
      std::printf("command: road to %s: none\n", name.c_str());
      fail(tag, std::string("no press opens it, yet the binding table says a ") +
                    (pastGuide_ ? "player past the guide" : "new player") + " opens it by one");
    } else if (!by.empty()) {
      std::printf("command: road to %s: none; opened by %s\n", name.c_str(), by.c_str());
    } else {
      std::printf("command: road to %s: none\n", name.c_str());
      fail(tag, "no press opens it, and the binding table names nothing that does");
    }
  }
}

}  // namespace client_road
