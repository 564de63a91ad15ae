#pragma once
// The panel of the main scene's scene-anchored tags: its model tells whether
// a colonize ship defends home. Shown and hidden by the scene-anchored UI
// manager with the main screen's tags.
#include "platform/bind/Property.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class DynMainScene_Model : public Corvane::UI::UIModel {
 public:
  DynMainScene_Model();
  plat::bind::Property<bool> NeedCollectProperty{false};
  plat::bind::Property<bool> IsColonizeProperty{false};
  void NeedCollect(bool value) { NeedCollectProperty.set(value); }
  // True when a player record exists with a colonize station defending home.
  void refreshIsColonize();
  void show(const Corvane::UI::UIArgs& args) override;
};

class DynMainScene_View : public Corvane::UI::UIInterface {
 public:
  DynMainScene_View() = default;
  DynMainScene_View(const DynMainScene_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<DynMainScene_Model> model;

  void Awake() override;
  // Not supported: logged, nothing else.
  void back() override;
  void Clear() override {}
};
