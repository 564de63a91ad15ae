#pragma once
// A panel that records the arguments of each show, for tests of where commands lead.
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace testing_support {

class Probe_View : public Corvane::UI::UIInterface {
 public:
  Probe_View() = default;
  Probe_View(const Probe_View& other) : Corvane::UI::UIInterface(other) {}
  void Awake() override {
    model = std::make_shared<Corvane::UI::UIModel>();
    initContext(model);
  }
  void show(const Corvane::UI::UIArgs& args) override {
    lastArgs = args;
    ++shows;
    UIInterface::show(args);
  }
  void back() override {}
  void Clear() override {}

  std::shared_ptr<Corvane::UI::UIModel> model;
  Corvane::UI::UIArgs lastArgs;
  int shows = 0;
};

}  // namespace testing_support
