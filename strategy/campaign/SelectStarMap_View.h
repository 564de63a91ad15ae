#pragma once
// The campaign's region choice panel (SelectStarMap, 92): it shows the region selection
// scene and the anchored layer whose two buttons open a campaign. It keeps no state.
#include <functional>
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class SelectStarMap_Model : public Corvane::UI::UIModel {
 public:
  void AddListener() {}
  void RemoveListener() {}
  void refreshCurrentStarInfo() {}
};

class SelectStarMap_View : public Corvane::UI::UIInterface {
 public:
  // The local guide mission that leaving the panel ends.
  static constexpr std::int16_t kRegionGuideMission = 2030;

  // Hides the star map's region objects when the star map exists
  // (StarMapBehaviour.HideStar). Empty: there is no star map to hide.
  static inline std::function<void()> hideStarMapStars;

  std::shared_ptr<SelectStarMap_Model> m_model;

  SelectStarMap_View() = default;
  SelectStarMap_View(const SelectStarMap_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // The battle state ends and the panel manager goes back.
  void back() override;
  void Clear() override {}
};
