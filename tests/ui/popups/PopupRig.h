#pragma once
// The shared pop-ups on the UI driver: the test package's templates, the
// openers placing under the UI root, and fake hooks that record what the
// pop-ups send and show. Statics of the bus, the openers and the template
// cache are reset on the way in and out.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/GameObject.h"
#include "platform/res/Package.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/ResourcesLoader.h"

namespace popup_testing {

class PopupRig {
 public:
  PopupRig() : ui(h) {
    Messenger::Cleanup();
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
    setProcessServices(std::move(services));
    ResourcesLoader::ResetForTests();
    PopupOpeners::RegisterViews();
    PopupOpenerHooks hooks;
    hooks.panelRoot = [this] { return &ui.root(); };
    hooks.report = [this] {
      ReportPopupHooks r;
      r.currentPanel = [this] { return panel; };
      r.galaxyWarId = [] { return std::string("W9"); };
      r.popWarning = [this](const std::string& key) { journal.push_back("warning " + key); };
      r.popSuccess = [this](const std::string& text) { journal.push_back("toast " + text); };
      r.reportOther = [this](const std::string& user, std::int8_t type, std::int32_t war, const std::string& id) {
        journal.push_back("report " + user + " " + std::to_string(type) + " " + std::to_string(war) + " " + id);
      };
      return r;
    };
    hooks.rating = [this] {
      RatingPopupHooks r;
      r.sendEvalute = [this](std::uint8_t choice, std::int16_t sid) {
        journal.push_back("evalute " + std::to_string(choice) + " " + std::to_string(sid));
      };
      r.sendVomit = [this](std::int16_t sid, const std::string& text) {
        journal.push_back("vomit " + std::to_string(sid) + " " + text);
      };
      r.openUrl = [this](const std::string& url) { journal.push_back("open " + url); };
      return r;
    };
    PopupOpeners::SetHooks(std::move(hooks));
  }
  ~PopupRig() {
    if (plat::GameObject* root = h.engine().Find("UIRoot")) h.engine().DestroyImmediate(*root);
    PopupOpeners::ResetForTests();
    ResourcesLoader::ResetForTests();
    Messenger::Cleanup();
    setProcessServices({});
  }
  PopupRig(const PopupRig&) = delete;
  PopupRig& operator=(const PopupRig&) = delete;

  // The path of a child of the pop-up's content.
  static std::string at(const plat::GameObject& popup, const std::string& child) {
    return "UIRoot/" + popup.name() + "/Content/" + child;
  }
  bool exists(const std::string& path) { return h.engine().Find(path) != nullptr; }

  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui;
  std::string panel = "MainScreen";
  std::vector<std::string> journal;
};

}  // namespace popup_testing
