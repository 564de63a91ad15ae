#pragma once
// STAND-IN for the campaign star map's model until that screen is built: it only
// holds the star the player chose (CurrentStarSid), which the battle's piloting panel
// reads to pick the flagship flown at that star. The real star map replaces this
// folder; its view installs its model as the current one.
#include <cstdint>
#include <memory>

#include "platform/bind/Property.h"
#include "ui/shell/UIModel.h"

class StarMap_Model : public Corvane::UI::UIModel {
 public:
  StarMap_Model();

  plat::bind::Property<std::int16_t> CurrentStarSidProperty{0};
  std::int16_t CurrentStarSid() const { return CurrentStarSidProperty.get(); }
  void CurrentStarSid(std::int16_t sid) { CurrentStarSidProperty.set(sid); }

  // The star map's model, or none while no star map was opened.
  static std::shared_ptr<StarMap_Model> Current() { return current_; }
  static void SetCurrent(std::shared_ptr<StarMap_Model> model) { current_ = std::move(model); }

 private:
  static inline std::shared_ptr<StarMap_Model> current_;
};
