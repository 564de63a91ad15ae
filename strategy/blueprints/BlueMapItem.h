#pragma once
// A blueprint card: ship icon, grade sprites, up to three attribute rows, skill,
// research level, new mark, equipped state and sale marks. The card panel, the draw
// panel and the 3v3 card pop-up show their blueprints on cards; the card talks to
// them through events only. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"
#include "strategy/blueprints/BlueMapProperty.h"

class AchieveAnim;
class Blueprint;
class Ship;

class BlueMapItem : public plat::ui::ItemContext {
 public:
  static constexpr std::string_view kEquippedTint = "#999999D2";
  static constexpr std::string_view kPlainTint = "ffffffD2";

  // An empty slot.
  BlueMapItem();
  explicit BlueMapItem(const std::shared_ptr<Blueprint>& blueprint);
  BlueMapItem(std::string icon, bool equipped, bool isNew);

  std::int32_t index = 0;
  std::shared_ptr<Blueprint> data;
  bool shipIsLock = false;
  bool IsCompete = false;
  bool levelNotEnough = true;
  // Withdrawn by the card panel while an equip is under way.
  bool canEquip = true;
  plat::Ref<plat::ui::PlayTween> m_tween;
  plat::Ref<AchieveAnim> achieveAnim;

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> IsEquipedProperty{false};
  plat::bind::Property<bool> IsNewProperty{false};
  plat::bind::Property<bool> ShowResearchProperty{false};
  plat::bind::Property<bool> ShowMaxProperty{false};
  plat::bind::Property<bool> ShowResearchLevelProperty{false};
  plat::bind::Property<std::int32_t> ResearchLevelProperty{0};
  plat::bind::Property<bool> CanSellProperty{false};
  plat::bind::Property<bool> CanEquipProperty{false};
  plat::bind::Property<bool> IsHideProperty{false};
  plat::bind::Property<bool> IsShowZZProperty{false};
  plat::bind::Property<bool> AvailableProperty{false};
  plat::bind::Property<std::string> CloseBtnColorProperty;
  plat::bind::Property<std::string> BGSpriteProperty;
  plat::bind::Property<std::string> ComoleteIconProperty;
  plat::bind::Property<std::string> EquipingIconProperty;
  plat::bind::ObservableList<BlueMapProperty> BlueMapPropertyList;
  plat::bind::Property<bool> ShowAllProperty{false};
  plat::bind::Property<std::string> SkillIconProperty;
  plat::bind::Property<bool> SkillBGProperty{false};
  plat::bind::Property<std::string> SkillINameProperty;

  bool IsEquiped() const { return IsEquipedProperty.get(); }
  bool IsNew() const { return IsNewProperty.get(); }
  bool CanSell() const { return CanSellProperty.get(); }
  bool CanEquip() const { return CanEquipProperty.get(); }
  bool IsShowZZ() const { return IsShowZZProperty.get(); }
  bool Available() const { return AvailableProperty.get(); }
  bool ShowAll() const { return ShowAllProperty.get(); }
  const std::string& CloseBtnColor() const { return CloseBtnColorProperty.get(); }
  // The blueprint's sell price, taken from its row when still 0.
  static std::int32_t SellValue(Blueprint& blueprint);
  // Sets IsEquiped and IsCompete together.
  void isEquiped(bool equipped);

  // The full fill; a card panel card (not isExtract) reports a new blueprint as seen.
  void SetBlueMap(const std::shared_ptr<Blueprint>& blueprint, const Ship* ship, bool isExtract);
  // The sale and equip marks of the card's blueprint as they stand now (part of the full fill).
  void ShowSaleMarks(const Ship* ship);
  // The 3v3 card pop-up's fill: icon, attributes, grade sprite and skill only.
  void SetBlueMap(const std::shared_ptr<Blueprint>& blueprint, const Ship& ship);
  void ItemObjectInit(plat::GameObject& object) override;
  // The achievement animation below the card's widget object, found on first use.
  AchieveAnim* anim();

  // Commands.
  void ShowInfoPanel();
  void EquipBlueMap();
  void Research();
  void AddBlueMap();
  void InitBlueMap();
  void SellBlueMap();
  void AvailableClick();
  void ShowSellSurePanel();

  // The sale mode's switch heard by the card itself (the card panel refreshes instead).
  void AddListener();
  void RemoveListener() { sellClick_.reset(); }
  void SellClick();

 private:
  void registerAll();
  void fillFromBlueprint(const Blueprint& blueprint);
  void setSkill(const Blueprint& blueprint);
  void playTween();
  Messenger::Subscription sellClick_;
};
