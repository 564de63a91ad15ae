#pragma once
// The tour's panel walk: from the main screen, every panel tag in the order of the tags
// opened as the client opens it (Enter, or the pop-up's own call), waited for until it is
// current (a pop-up: shown), printed as "panel: TAG open, N bound values" with the texts
// it shows, closed, and the main screen again. A tag without a screen prints "panel: TAG
// has no view". A panel that does not open, a template missing, a bound path that names
// nothing, a warning or error logged meanwhile, a shown text that is a key rather than
// its words, or a key without a text asked for while it shows (TourShownKeys.h) fails the
// tag; every failure is printed at the end and the walk answers false. Main thread.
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
#include "tools/tour/TourLogWatch.h"
#include "tools/tour/TourNoView.h"
#include "tools/tour/TourPanelShown.h"
#include "tools/tour/TourPanelOpeners.h"
#include "tools/tour/TourPanelVisit.h"
#include "tools/tour/TourShownKeys.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTagList.h"

namespace client_road {

class PanelWalk {
 public:
  // The replies a panel asks for when it shows are in by then.
  static constexpr double kSettleSeconds = 0.5;

  PanelWalk(Runner& run, plat::Engine& engine) : visit_(run, engine) {}

  // Called with each panel's root while it shows (a panel that left by itself: its
  // object), before it is closed.
  std::function<void(UiTag, const plat::GameObject&)> onShown;

  bool walk() {
    logs_.take();
    // Keys without a text that the login and the steps before the walk asked for.
    for (const std::string& fault : untexted_.faults()) failures_.emplace_back("before the walk: " + fault, 1);
    for (const UiTag tag : Corvane::UI::AllUiTags()) {
      if (tag == UiTag::None) continue;  // the absence of a panel
      if (HasNoView(tag)) {
        say(tag, "has no view");
        continue;
      }
      visit(tag);
    }
    if (!shownKeys_.empty()) {
      std::string keys;
      for (const std::string& key : shownKeys_) keys += " \"" + key + "\"";
      std::printf("panel: keys shown instead of words:%s\n", keys.c_str());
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

  void visit(UiTag tag) {
    const PanelVisit::Opened opened = visit_.open(tag, kSettleSeconds);
    plat::GameObject* root = visit_.shown(tag);
    if (opened == PanelVisit::Opened::LeftByItself) {
      say(tag, "open, then left by itself for " + panelName(currentPanel()));
    } else if (opened == PanelVisit::Opened::Not) {
      const bool hasTemplate = LoadTemplateFromPackage(panelName(tag)) != nullptr;
      fail(tag, hasTemplate ? "does not open" : "does not open: no template \"" + panelName(tag) + "\"");
    } else {
      say(tag, "open, " + std::to_string(BoundValues(*root)) + " bound values");
      const std::set<std::string, std::less<>> missing = plat::ui::Localization::MissingKeys();
      for (const std::string& text : ShownTexts(*root)) {
        say(tag, "shows " + text);
        const std::string shownText = ShownText(text);
        if (const std::string fault = ShownKeyFault(shownText, missing); !fault.empty()) {
          shownKeys_.insert(shownText);
          untexted_.told(shownText);
          fail(tag, fault);
        }
      }
    }
    for (const std::string& fault : untexted_.faults()) fail(tag, fault);
    // A panel that left by itself is seen through its object.
    plat::GameObject* seen = root ? root
                             : opened == PanelVisit::Opened::LeftByItself ? Corvane::UI::UIManager::Instance()->GetUIObject(tag)
                                                                          : nullptr;
    if (seen && onShown) onShown(tag, *seen);
    if (!visit_.close(tag, root)) fail(tag, "the main screen does not come back");
    for (const std::string& line : logs_.take()) fail(tag, "logged " + line);
  }

  PanelVisit visit_;
  LogWatch logs_;
  std::vector<std::pair<std::string, int>> failures_;
  std::set<std::string> shownKeys_;
  UntextedKeys untexted_;
};

}  // namespace client_road
