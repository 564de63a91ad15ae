#pragma once
// A UI rig kept across the inputs of a fuzz target (making one costs hundreds of
// inputs): after each input the rig goes back to where it was taken. The main
// screen is entered with an empty history, the objects the input added (scene roots
// and children of the UI root, the overlay and the panel manager) are destroyed, the
// panels it may change are made again from their templates as the panel preloader
// made them, pending timers are dropped, the timer scan and the wall clock start
// again from where they were and the log is emptied. Templates are read from the
// package once for the process, so the rig's book must be complete when it is taken.
// Game time goes on: nothing the rig keeps may count on its value.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/timer/TimeEventManager.h"
#include "platform/bind/Signal.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "tests/support/UiRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace fuzz_support {

class KeptUi {
 public:
  // Taken on the main screen with no timer pending; the panels are named by their
  // templates.
  KeptUi(testing_support::UiRig& rig, std::vector<std::string> renewed)
      : rig_(rig), renewed_(std::move(renewed)), wall_(rig.h.clock().wallNow()) {
    ResourcesLoader::Hooks hooks;
    hooks.source = [&rig, read = std::map<std::string, ResourcesLoader::TemplatePtr, std::less<>>()](
                       std::string_view path) mutable -> ResourcesLoader::TemplatePtr {
      if (auto it = read.find(path); it != read.end()) return it->second;
      ResourcesLoader::TemplatePtr found = rig.fromBook(path);
      if (!found) found = LoadTemplateFromPackage(path);
      return read.emplace(std::string(path), std::move(found)).first->second;
    };
    ResourcesLoader::SetHooks(std::move(hooks));
    for (plat::GameObject* object : added()) kept_.emplace_back(object);
    fades_.resize(renewed_.size());
  }

  void restore() {
    Corvane::UI::UIManager& manager = *rig_.manager;
    manager.Enter(Corvane::UI::UiTag::MainScreen);
    for (plat::GameObject* object : added()) rig_.h.engine().DestroyImmediate(*object);
    for (std::size_t i = 0; i < renewed_.size(); ++i) renew(manager, i);
    TimeEventManager::Instance().Release();
    restartTimerScan();
    rig_.h.clock().setWall(wall_);
    rig_.log.clear();
  }

 private:
  // What is under the watched parents now and was not when the rig was taken.
  std::vector<plat::GameObject*> added() const {
    plat::Engine& engine = rig_.h.engine();
    std::vector<plat::GameObject*> now = engine.scenes().activeScene().GetRootObjects();
    for (plat::GameObject* parent : {&rig_.ui.root(), rig_.overlayRoot, &rig_.manager->gameObject()}) {
      for (std::size_t i = 0; parent && i < parent->childCount(); ++i) now.push_back(parent->GetChild(i));
    }
    std::erase_if(now, [this](const plat::GameObject* object) {
      return !object || object->destroying() ||
             std::any_of(kept_.begin(), kept_.end(), [object](const auto& kept) { return kept.get() == object; });
    });
    return now;
  }

  // The scan starts again now, so that the next input's timers fall due on the same
  // frames whatever the inputs before ran.
  void restartTimerScan() {
    plat::GameObject* boot = rig_.h.engine().Find("Boot");
    auto* scan = boot ? boot->GetComponent<plat::Behaviour>() : nullptr;
    if (!scan) __builtin_trap();
    scan->StopRoutine("timer");
    scan->StartRoutine("timer", TimeEventManager::Instance().timer());
  }

  // The panel made anew in its place among the manager's children: hidden, mapped and
  // its fade-out heard, as at start-up.
  void renew(Corvane::UI::UIManager& manager, std::size_t index) {
    const std::string& name = renewed_[index];
    plat::GameObject& panels = manager.gameObject();
    std::size_t at = panels.childCount();
    if (plat::GameObject* old = manager.GetUIObject(name)) {
      for (std::size_t i = 0; i < panels.childCount(); ++i) {
        if (panels.GetChild(i) == old) at = i;
      }
      rig_.h.engine().DestroyImmediate(*old);
    }
    plat::Ref<plat::GameObject> copy = ResourcesLoader::loadInstance(name);
    Corvane::UI::UIInterface* view = copy ? copy->GetComponent<Corvane::UI::UIInterface>() : nullptr;
    if (!view) __builtin_trap();
    copy->SetParent(&panels, true);
    copy->transform().setLocalScale(plat::Vector3::one);
    copy->setName(name);
    copy->SetSiblingIndex(std::min(at, panels.childCount() - 1));
    manager.UI[name] = plat::Ref<Corvane::UI::UIInterface>(view);
    fades_[index] = view->AddFadeOver(
        [&manager](const std::string& panel, bool visible) { manager.fadeOverAction(panel, visible); });
    copy->SetActive(false);
    std::erase_if(kept_, [](const auto& kept) { return !kept; });
    kept_.emplace_back(copy.get());
  }

  testing_support::UiRig& rig_;
  std::vector<std::string> renewed_;
  std::vector<plat::Ref<plat::GameObject>> kept_;
  std::vector<plat::bind::Subscription> fades_;
  std::chrono::system_clock::time_point wall_;
};

}  // namespace fuzz_support
