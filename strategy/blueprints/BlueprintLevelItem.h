#pragma once
// One grade button of the blueprint info panel: its grade, its label and whether it
// is the grade shown. Select broadcasts the grade.
#include <cstdint>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class BlueprintLevelItem : public plat::bind::Context {
 public:
  BlueprintLevelItem();

  plat::bind::Property<bool> IsSelectProperty{false};
  plat::bind::Property<std::string> LevelColorProperty;

  std::int32_t Index() const { return index_; }
  // The grade and its label: the localised "BlueprintLevel" followed by the grade.
  void Index(std::int32_t grade);
  bool IsSelect() const { return IsSelectProperty.get(); }
  const std::string& LevelColor() const { return LevelColorProperty.get(); }
  // Selected, then E_blueprint_ShowBlueprintInfo with the grade.
  void Select();

 private:
  std::int32_t index_ = 0;
};
