#pragma once
// The star-map selection layer: its two buttons open the campaign star map, the red
// one only once the player's newest star is unlocked.
#include <cstdint>
#include <functional>

#include "core/PveType.h"
#include "ui/services/anchored/DynLayerViews.h"

class DynSelectStarMap_Model : public Corvane::UI::UIModel {
 public:
  // What the commands take from the player record and the star-map manager.
  struct Hooks {
    // Player.unlock_newStar.
    std::function<std::int16_t()> newestStar;
    // Whether Player.fieldStars holds the star.
    std::function<bool(std::int16_t sid)> starUnlocked;
    // StarMapManager.CurPveType.
    std::function<void(std::int32_t pveType)> setCurPveType;
  };
  static void SetHooks(Hooks hooks);

  DynSelectStarMap_Model();

  void ClickBlue();
  // Locked: warns "XiNuo_Lock" with the star's name, or does nothing without its row.
  void ClickRed();
};

class DynSelectStarMap_View : public DynLayerView<DynSelectStarMap_Model> {
 public:
  DynSelectStarMap_View() = default;
  DynSelectStarMap_View(const DynSelectStarMap_View& other) : DynLayerView(other) {}
};
