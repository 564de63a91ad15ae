#pragma once
// The tour's panel walk: from the main screen, every panel tag in the order of the tags
// opened as the client opens it (Enter, or the pop-up's own call), waited for until it is
// current (a pop-up: shown), printed as "panel: TAG open, N bound values" with the texts
// it shows, closed, and the main screen again. A tag without a screen prints "panel: TAG
// has no view". A panel that does not open, a template missing, a bound path that names
// nothing, a warning or error logged meanwhile, or a shown text that is a key without its
// text fails the tag; every failure is printed at the end and the walk answers false.
// Main thread.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Localization.h"
#include "tools/ClientBattleRoad.h"
#include "tools/TourLogWatch.h"
#include "tools/TourNoView.h"
#include "tools/TourPanelShown.h"
#include "tools/TourPanelOpeners.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTagList.h"

namespace client_road {

class PanelWalk {
 public:
  // Each panel's own limit for opening and for closing, in seconds of real time.
  static constexpr double kOpenSeconds = 5.0;
  // The replies a panel asks for when it shows are in by then.
  static constexpr double kSettleSeconds = 0.5;

  PanelWalk(Runner& run, plat::Engine& engine) : run_(run), engine_(engine) {}

  // Called with each panel's root while it shows (a panel that left by itself: its
  // object), before it is closed.
  std::function<void(UiTag, const plat::GameObject&)> onShown;

  bool walk() {
    logs_.take();
    for (const UiTag tag : Corvane::UI::AllUiTags()) {
      if (tag == UiTag::None) continue;  // the absence of a panel
      if (HasNoView(tag)) {
        say(tag, "has no view");
        continue;
      }
      visit(tag);
    }
    if (!missingKeys_.empty()) {
      std::string keys;
      for (const std::string& key : missingKeys_) keys += " \"" + key + "\"";
      std::printf("panel: keys shown without their text:%s\n", keys.c_str());
    }
    for (const auto& [failure, times] : failures_) {
      std::printf("panel: FAILED %s%s\n", failure.c_str(), times > 1 ? (" (" + std::to_string(times) + " times)").c_str() : "");
    }
    return failures_.empty();
  }

 private:
  static void say(UiTag tag, const std::string& text) {
    std::printf("panel: %s %s\n", panelName(tag).c_str(), text.c_str());
  }
  // A reason given again for the same tag (a warning of every row of a list) is counted, not repeated.
  void fail(UiTag tag, const std::string& why) {
    const std::string failure = panelName(tag) + ": " + why;
    for (auto& [known, times] : failures_) {
      if (known == failure) {
        ++times;
        return;
      }
    }
    failures_.emplace_back(failure, 1);
    say(tag, "fails: " + why);
  }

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

  void visit(UiTag tag) {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    if (const auto call = OwnOpenCall(tag)) {
      (*call)();
    } else {
      BeforeEnter(tag);
      ui.Enter(tag, EnterArgs(tag));
    }
    run_.limitPhase(kOpenSeconds);
    // A panel that leaves within its own show (nothing to show) was current for a moment.
    const bool leftAtOnce = !OwnOpenCall(tag) && ui.prevTag == tag && currentPanel() != tag;
    const bool opened =
        leftAtOnce || run_.until("panel", "the panel", [&] { return shown(tag) != nullptr; });
    if (opened) run_.runFor(kSettleSeconds);
    plat::GameObject* root = shown(tag);
    if (opened && !root) {
      // A panel that finds nothing to show leaves by itself (no activity running, no war).
      say(tag, "open, then left by itself for " + panelName(currentPanel()));
    } else if (!opened) {
      const bool hasTemplate = LoadTemplateFromPackage(panelName(tag)) != nullptr;
      fail(tag, hasTemplate ? "does not open" : "does not open: no template \"" + panelName(tag) + "\"");
    } else {
      say(tag, "open, " + std::to_string(BoundValues(*root)) + " bound values");
      const std::set<std::string, std::less<>> missing = plat::ui::Localization::MissingKeys();
      for (const std::string& text : ShownTexts(*root)) {
        say(tag, "shows " + text);
        const std::string shownText = text.substr(text.find(": ") + 2);
        if (missing.count(shownText) != 0) {
          missingKeys_.insert(shownText);
          fail(tag, "shows the key \"" + shownText + "\" without its text");
        }
      }
    }
    if (plat::GameObject* seen = root ? root : opened ? ui.GetUIObject(tag) : nullptr; seen && onShown) onShown(tag, *seen);
    close(tag, root);
    for (const std::string& line : logs_.take()) fail(tag, "logged " + line);
  }

  void close(UiTag tag, plat::GameObject* root) {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    if (tag == UiTag::POP_ServerWait) {
      Corvane::UI::UITopManager::HideServerWaiting();
    } else if (tag == UiTag::POP_Dialog) {
      Corvane::UI::UITopManager::HideDialog();
    } else if (root && OwnOpenCall(tag)) {
      // A pop-up closes as its close button closes it: hidden, and a copy destroyed.
      if (auto* view = root->GetComponent<Corvane::UI::UIInterface>()) view->hide();
      if (ShownBeside(tag)) {
        root->SetActive(false);
      } else if (root->name().ends_with("(Clone)") || ui.GetUIObject(root->name()) == nullptr) {
        plat::Destroy(*root);
      } else {
        root->SetActive(false);
      }
    }
    if (currentPanel() != UiTag::MainScreen) ui.Enter(UiTag::MainScreen);
    run_.limitPhase(kOpenSeconds);
    if (!run_.until("panel", "the main screen", [] { return currentPanel() == UiTag::MainScreen; })) {
      fail(tag, "the main screen does not come back");
    }
    run_.runFor(0.1);
  }

  Runner& run_;
  plat::Engine& engine_;
  LogWatch logs_;
  std::vector<std::pair<std::string, int>> failures_;
  std::set<std::string> missingKeys_;
};

}  // namespace client_road
