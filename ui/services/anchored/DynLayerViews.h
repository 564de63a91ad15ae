#pragma once
// The panel views of the scene-anchored layers. Only DUIManager::switchTo shows and
// hides them; they never enter the panel manager's history. Their models carry only
// the UIState flag that the layer's widgets bind to.
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

template <class Model>
class DynLayerView : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<Model> model;

  DynLayerView() = default;
  DynLayerView(const DynLayerView& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override {
    model = std::make_shared<Model>();
    initContext(model);
  }
  // The arguments are not used.
  void show(const Corvane::UI::UIArgs&) override { UIInterface::show({}); }
  void hide() override { UIInterface::hide(); }
  void Clear() override {}
  void back() override {}
};

#define CORVANE_DYN_LAYER(Name)                                         \
  class Name##_Model : public Corvane::UI::UIModel {};                  \
  class Name##_View : public DynLayerView<Name##_Model> {              \
   public:                                                              \
    Name##_View() = default;                                            \
    Name##_View(const Name##_View& other) : DynLayerView(other) {}      \
  };

CORVANE_DYN_LAYER(DynBattle)
CORVANE_DYN_LAYER(DynBossMap)
CORVANE_DYN_LAYER(DynDefendEdit)
CORVANE_DYN_LAYER(DynEliteStarMap)
CORVANE_DYN_LAYER(DynFormation)
CORVANE_DYN_LAYER(DynPlanetScene)
CORVANE_DYN_LAYER(DynSlgMap)
CORVANE_DYN_LAYER(DynStarmap)
CORVANE_DYN_LAYER(DynStarSetup)
CORVANE_DYN_LAYER(DynTurretSetup)

#undef CORVANE_DYN_LAYER
