#pragma once
// A blueprint card of the red research and the red reset and exchange lists: ship
// icon, grade background, research level, new flag, skill and up to three attribute
// rows; Choose toggles a reset or exchange card or picks a plain one.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "strategy/blueprints/BlueMapProperty.h"

class Blueprint;

class BlueMapListItem : public plat::bind::Context {
 public:
  static constexpr std::int32_t Type_Reset = 1;
  static constexpr std::int32_t Type_Replace = 2;
  static constexpr std::int32_t Type_ResetSkill = 3;
  static constexpr std::int32_t Type_ResetAttr = 4;

  BlueMapListItem();
  explicit BlueMapListItem(const std::shared_ptr<Blueprint>& blueprint);
  BlueMapListItem(const std::shared_ptr<Blueprint>& blueprint, std::int16_t shipType, std::int32_t cardType);

  std::shared_ptr<Blueprint> m_bluePrint;
  std::int32_t m_cardType = 0;

  plat::bind::Property<bool> IsEmptyProperty{true};
  plat::bind::Property<std::int32_t> ResearchLevelProperty{0};
  plat::bind::Property<bool> ShowResearchProperty{false};
  plat::bind::Property<bool> ShowMaxProperty{false};
  plat::bind::Property<bool> ShowResearchLevelProperty{false};
  plat::bind::Property<bool> IsNewProperty{false};
  plat::bind::Property<bool> IsChoosedProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> BGSpriteProperty;
  plat::bind::Property<std::string> SkillINameProperty;
  plat::bind::Property<std::string> SkillIconProperty;
  plat::bind::ObservableList<BlueMapProperty> BlueMapPropertyList;

  bool IsEmpty() const { return IsEmptyProperty.get(); }
  bool IsChoosed() const { return IsChoosedProperty.get(); }

  // An empty slot for none; otherwise the full refresh with its own ship type as a plain card.
  void Refresh(const std::shared_ptr<Blueprint>& blueprint);
  void Refresh(const std::shared_ptr<Blueprint>& blueprint, std::int16_t shipType, std::int32_t cardType);
  // Reset and exchange cards toggle and broadcast E_CHOOSE_REPLACE_RED_MAP; plain ones E_ChooseBlueMap.
  void Choose();
  void GotoStore();

 private:
  void registerAll();
};
