#pragma once
// One visit of a panel tag from the main screen, as the tour's walks make it: what the
// opening needs asked for and waited for (the friends' lists a profile is asked from), the tag
// opened as the client opens it (Enter, the pop-up's own call, or the press of another
// panel that enters it, TourPanelOpeners.h),
// waited for until it is current (a pop-up: shown) and the server has answered what it
// asks (Runner::settle); then closed as its close button closes it (a battle screen left
// as a player leaves it, TourBattleLeave.h), and the main screen current again, its own
// requests answered too. The strategic map is opened with one of its cells tapped
// (TourMapTap.h), and closed, when its opening entered a war, by the status bar's back
// button. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/map/Slg.h"
#include "tools/ClientBattleRoad.h"
#include "tools/tour/TourBattleLeave.h"
#include "tools/tour/TourMapTap.h"
#include "tools/tour/TourPanelOpeners.h"
#include "tools/tour/TourPanelShown.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace client_road {

class PanelVisit {
 public:
  // Each panel's own limit for opening and for closing, in seconds of real time.
  static constexpr double kOpenSeconds = 5.0;
  // A map tap's press and release, and the selection's HUD shown after it.
  static constexpr double kMapTapSeconds = 0.3;

  enum class Opened { Shown, LeftByItself, Not };

  PanelVisit(Runner& run, plat::Engine& engine) : run_(run), engine_(engine) {}

  // The shown panel's root object; null while it does not show.
  plat::GameObject* shown(UiTag tag) {
    if (tag == UiTag::POP_ServerWait) {
      return Corvane::UI::UITopManager::IsShowServerWaiting() ? Corvane::UI::UITopManager::OverlayRoot() : nullptr;
    }
    if (!OwnOpenCall(tag) || ShownBeside(tag)) {
      Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
      plat::GameObject* panel = ui ? ui->GetUIObject(tag) : nullptr;
      const bool open = ShownBeside(tag) ? panel && panel->activeInHierarchy() : currentPanel() == tag;
      return open ? panel : nullptr;
    }
    return ShownPopup(engine_, tag);
  }

  // The cell the last opening of the map tapped ("[x,y]"), or why it tapped none.
  const std::string& mapTap() const { return mapTap_; }

  // Opens the tag by the given entrance (Entrances) and, once it shows and the
  // server has answered what it asks, runs settleSeconds more for the client to act on the
  // answers.
  Opened open(UiTag tag, double settleSeconds, int entrance = 0) {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    if (const std::function<bool()> needs = OpeningNeeds(tag, entrance)) {
      run_.limitPhase(kOpenSeconds);
      if (!run_.until("panel", "what the opening needs", needs)) return Opened::Not;
    }
    const std::optional<std::function<void()>> press = EnteringPress(tag, entrance);
    if (press) {
      (*press)();
    } else if (const auto call = OwnOpenCall(tag)) {
      (*call)();
    } else {
      BeforeEnter(tag);
      ui.Enter(tag, EnterArgs(tag));
    }
    run_.limitPhase(kOpenSeconds);
    // A panel that leaves within its own show (nothing to show) was current for a moment.
    // A press enters on a later frame: the panel before it may be this one, left earlier.
    const bool leftAtOnce = !press && !OwnOpenCall(tag) && ui.prevTag == tag && currentPanel() != tag;
    const bool opened = leftAtOnce || run_.until("panel", "the panel", [&] { return shown(tag) != nullptr; });
    if (!opened) return Opened::Not;
    run_.settle(settleSeconds);
    // The strategic map shows with a cell selected, as a player taps one: its HUD's
    // buttons are the map's too.
    if (tag == UiTag::SLG && shown(tag)) {
      mapTap_ = TapMapCell();
      run_.runFor(kMapTapSeconds);
      run_.settle(settleSeconds);
    }
    // A panel that finds nothing to show leaves by itself (no activity running, no war).
    return shown(tag) ? Opened::Shown : Opened::LeftByItself;
  }

  // Closes the tag's panel (root: as open left it, or null) and waits for the main
  // screen; false when it does not come back.
  bool close(UiTag tag, plat::GameObject* root) {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    if (tag == UiTag::POP_ServerWait) {
      Corvane::UI::UITopManager::HideServerWaiting();
    } else if (tag == UiTag::POP_Dialog) {
      Corvane::UI::UITopManager::HideDialog();
    } else if (root && OwnOpenCall(tag)) {
      // A pop-up closes as its close button closes it: hidden, and a copy destroyed.
      if (auto* view = root->GetComponentIfAny<Corvane::UI::UIInterface>()) view->hide();
      if (ShownBeside(tag)) {
        root->SetActive(false);
      } else if (root->name().ends_with("(Clone)") || ui.GetUIObject(root->name()) == nullptr) {
        plat::Destroy(*root);
      } else {
        root->SetActive(false);
      }
    }
    // A battle screen current is left first, as a player leaves it.
    LeaveBattleScreen(run_, engine_);
    // A war the opening entered is left as a player leaves it, so that no later panel
    // opens inside it.
    if (tag == UiTag::SLG && Slg::instance().InSlg() && !leaveWar()) return false;
    if (currentPanel() != UiTag::MainScreen) ui.Enter(UiTag::MainScreen);
    run_.limitPhase(kOpenSeconds);
    const bool back = run_.until("panel", "the main screen", [] { return currentPanel() == UiTag::MainScreen; });
    run_.settle(0.1);
    return back;
  }

 private:
  // The war left as a player leaves it: back to the map from a panel a press entered from
  // it, then the status bar's back button tapped until the war is left (a tap first shuts
  // the fleet list or the dispatch panel a press left open). False when the war stays.
  bool leaveWar() {
    static constexpr int kBackSteps = 4;
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    for (int step = 0; step < kBackSteps && Slg::instance().InSlg(); ++step) {
      if (currentPanel() != UiTag::SLG) {
        ui.Back();
      } else {
        const std::vector<SLGStatusBar_View*> bars = engine_.FindObjectsOfType<SLGStatusBar_View>();
        if (bars.empty() || TapStatusBarBack(*bars.front())) return false;
      }
      run_.runFor(kMapTapSeconds);
    }
    return !Slg::instance().InSlg();
  }

  Runner& run_;
  plat::Engine& engine_;
  std::string mapTap_;
};

}  // namespace client_road
