/*
 * Shows one blueprint as a card and carries out the card's commands. The card holds a shared
 * blueprint record, and the commands write equip and sale marks into it as well as into the bound
 * properties, so the two have to be changed together. SetBlueMap fills the card, ShowSaleMarks
 * derives the sale and equip buttons from the record, and broadcasts tell the other screens. Only
 * equipping and clearing the new mark go through the manager's send methods here.
 */
#include "strategy/blueprints/BlueMapItem.h"

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/core/GameObject.h"
#include "strategy/blueprints/TechLevel.h"
#include "ui/services/widgets/AchieveAnim.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

// Grade 3 on "SK_scienceBG_0" gives "SK_scienceBG_03". The zero belongs to the prefix, so it stays
// in front of a two-digit grade as well.
std::string gradeSprite(std::string_view prefix, std::int32_t grade) { return std::string(prefix) + std::to_string(grade); }

// The row's level for a known sid; an unknown sid keeps the record's.
void takeRowLevel(Blueprint& blueprint) {
  BlueMapManager* manager = BlueMapManager::Find();
  if (auto row = manager ? manager->GetBlueprintBySid(blueprint.sid) : nullptr) blueprint.level = row->level;
}

}  // namespace

BlueMapItem::BlueMapItem() { registerAll(); }

// Fills only the research marks and the equipped state; icon, attributes and background sprites
// come with SetBlueMap.
BlueMapItem::BlueMapItem(const std::shared_ptr<Blueprint>& blueprint) : data(blueprint) {
  registerAll();
  if (data) {
    fillFromBlueprint(*data);
    isEquiped(data->isEquiped);
  }
}

// A card without a blueprint: data stays null, so the equip and sale commands return at once.
BlueMapItem::BlueMapItem(std::string icon, bool equipped, bool isNew) {
  registerAll();
  IconProperty.set(std::move(icon));
  IsEquipedProperty.set(equipped);
  IsNewProperty.set(isNew);
}

void BlueMapItem::registerAll() {
  registerProperty("Icon", IconProperty);
  registerProperty("IsEquiped", IsEquipedProperty);
  registerProperty("IsNew", IsNewProperty);
  registerProperty("ShowResearch", ShowResearchProperty);
  registerProperty("ShowMax", ShowMaxProperty);
  registerProperty("ShowResearchLevel", ShowResearchLevelProperty);
  registerProperty("ResearchLevel", ResearchLevelProperty);
  registerProperty("CanSell", CanSellProperty);
  registerProperty("CanEquip", CanEquipProperty);
  registerProperty("IsHide", IsHideProperty);
  registerProperty("IsShowZZ", IsShowZZProperty);
  registerProperty("Available", AvailableProperty);
  registerProperty("CloseBtnColor", CloseBtnColorProperty);
  registerProperty("BGSprite", BGSpriteProperty);
  registerProperty("ComoleteIcon", ComoleteIconProperty);
  registerProperty("EquipingIcon", EquipingIconProperty);
  registerCollection("BlueMapPropertyList", BlueMapPropertyList);
  registerProperty("ShowAll", ShowAllProperty);
  registerProperty("SkillIcon", SkillIconProperty);
  registerProperty("SkillBG", SkillBGProperty);
  registerProperty("SkillIName", SkillINameProperty);
  registerCommand("ShowInfoPanel", [this] { ShowInfoPanel(); });
  registerCommand("EquipBlueMap", [this] { EquipBlueMap(); });
  registerCommand("Research", [this] { Research(); });
  registerCommand("AddBlueMap", [this] { AddBlueMap(); });
  registerCommand("InitBlueMap", [this] { InitBlueMap(); });
  registerCommand("SellBlueMap", [this] { SellBlueMap(); });
  registerCommand("AvailableClick", [this] { AvailableClick(); });
  registerCommand("ShowSellSurePanel", [this] { ShowSellSurePanel(); });
}

std::int32_t BlueMapItem::SellValue(Blueprint& blueprint) {
  // A value of 0 counts as not yet worked out. GetSellValue is called for what it leaves in the
  // record, so later calls reuse it.
  if (blueprint.sellValue == 0) blueprint.GetSellValue();
  return blueprint.sellValue;
}

void BlueMapItem::isEquiped(bool equipped) {
  IsEquipedProperty.set(equipped);
  IsCompete = equipped;
}

void BlueMapItem::fillFromBlueprint(const Blueprint& blueprint) {
  ResearchLevelProperty.set(blueprint.researchLevel);
  ShowMaxProperty.set(blueprint.IsMax());
  // The number is hidden at level 0, shown from 1, and hidden again at the maximum, where ShowMax
  // takes over.
  ShowResearchLevelProperty.set(blueprint.researchLevel >= 1 && !blueprint.IsMax());
  ShowResearchProperty.set(blueprint.CanResearch());
}

void BlueMapItem::setSkill(const Blueprint& blueprint) {
  SkillINameProperty.set(blueprint.GetSkillName());
  // Without a skill name the icon is emptied too, so a reused card does not keep the former
  // skill's icon.
  SkillIconProperty.set(SkillINameProperty.get().empty() ? std::string() : blueprint.GetSkillIcon());
}

void BlueMapItem::playTween() {
  // The tween is found in ItemObjectInit; before that there is nothing to play.
  if (plat::ui::PlayTween* tween = m_tween.get()) tween->Play(true);
}

void BlueMapItem::SetBlueMap(const std::shared_ptr<Blueprint>& blueprint, const Ship* ship, bool isExtract) {
  IsHideProperty.set(false);
  BlueMapPropertyList.clear();
  // An empty blueprint leaves a visible card with no attributes; data and the other properties
  // keep their earlier values.
  if (!blueprint) return;
  Blueprint& bp = *blueprint;
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  const auto cardShip = yard ? yard->GetShipByShipType(static_cast<std::int8_t>(bp.type)) : nullptr;
  data = blueprint;
  fillFromBlueprint(bp);
  isEquiped(bp.isEquiped);
  shipIsLock = cardShip && cardShip->isLocked;
  BlueMapManager* manager = BlueMapManager::Find();
  // Must precede ShowSaleMarks, which reads levelNotEnough. If the player's tech level or the
  // manager is unavailable, the earlier value stays.
  if (const auto tech = playerTechLevel(); tech && manager) {
    levelNotEnough = *tech < manager->GetNeedLevelByShipType(static_cast<std::int8_t>(bp.type));
  }
  CloseBtnColorProperty.set(std::string(IsEquiped() ? kEquippedTint : kPlainTint));
  IsNewProperty.set(bp.isNew);
  // The card still shows the new mark this time, as the property was set just above, but the
  // record loses it and the manager is told, so the next fill shows none. During an extract the
  // record keeps its mark.
  if (bp.isNew && !isExtract) {
    bp.isNew = false;
    if (manager) manager->SendBlueprintNotNew(bp.uid);
    Messenger::Broadcast(EGameEvent::E_blueprint_SeeTheNewBP);
  }
  ShowSaleMarks(ship);
  IconProperty.set(cardShip ? cardShip->buildIconPath() : std::string());
  BlueMapProperty::AddFirstAttributes(BlueMapPropertyList, bp, cardShip.get());
  // Changes the shared record, so other holders of this blueprint see the level too.
  takeRowLevel(bp);
  BGSpriteProperty.set(gradeSprite("SK_scienceBG_0", bp.RealLevel()));
  ComoleteIconProperty.set(gradeSprite("SK_scienceBG_overlay_0", bp.RealLevel()));
  EquipingIconProperty.set(gradeSprite("SK_scienceBG_BT_0", bp.RealLevel()));
  setSkill(bp);
  SkillBGProperty.set(!SkillINameProperty.get().empty());
  ShowAllProperty.set(true);
  if (isExtract) playTween();
}

void BlueMapItem::ShowSaleMarks(const Ship* ship) {
  if (!data) return;
  const Blueprint& bp = *data;
  IsShowZZProperty.set(bp.isSelect);
  AvailableProperty.set(bp.isSelect);
  // A blueprint already picked for sale or equipped is not offered for sale.
  CanSellProperty.set(bp.CanSell && !Available() && !bp.isEquiped);
  const bool held = CanSell() || levelNotEnough || Available() || (ship && ship->isLocked);
  // An equipped blueprint keeps the flag true even when held. One that needs a higher tech level
  // and is not equipped gets false, and one that nothing holds gets true.
  CanEquipProperty.set(held ? bp.isEquiped : true);
}

// Shows the blueprint with the given ship's icon and attributes. Equip state, new mark, research
// marks and sale marks are not touched, so a reused card keeps its former ones, and the tween
// plays each time.
void BlueMapItem::SetBlueMap(const std::shared_ptr<Blueprint>& blueprint, const Ship& ship) {
  IsHideProperty.set(false);
  BlueMapPropertyList.clear();
  if (!blueprint) return;
  data = blueprint;
  IconProperty.set(ship.buildIconPath());
  BlueMapProperty::AddFirstAttributes(BlueMapPropertyList, *blueprint, &ship);
  takeRowLevel(*blueprint);
  BGSpriteProperty.set(gradeSprite("SK_scienceBG_0", blueprint->RealLevel()));
  setSkill(*blueprint);
  playTween();
}

void BlueMapItem::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  m_tween = plat::Ref<plat::ui::PlayTween>(object.GetComponent<plat::ui::PlayTween>());
}

AchieveAnim* BlueMapItem::anim() {
  // Searched on first use and then remembered; while the card has no object, nothing is stored and
  // the next call tries again.
  if (!achieveAnim) {
    if (plat::GameObject* object = itemObject.get()) achieveAnim = plat::Ref<AchieveAnim>(object->GetComponentInChildren<AchieveAnim>(true));
  }
  return achieveAnim.get();
}

void BlueMapItem::ShowInfoPanel() { Messenger::Broadcast(EGameEvent::E_ShowBlueMapInfo, data); }

void BlueMapItem::EquipBlueMap() {
  if (!canEquip || !data) return;
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  const auto ship = yard ? yard->GetShipInShipFactoryByType(static_cast<std::int8_t>(data->type)) : nullptr;
  // Only a ship that is found and locked stops the equipping; a missing yard or ship does not.
  if (ship && ship->isLocked) {
    Corvane::UI::UITopManager::popWarning("ShipLevelNotEnough");
    return;
  }
  // Record and card change before the broadcasts, so listeners already find the blueprint
  // equipped. The send comes last, and no answer is awaited here.
  data->isEquiped = true;
  isEquiped(true);
  CloseBtnColorProperty.set(std::string(kEquippedTint));
  data->isNew = false;
  IsNewProperty.set(false);
  Messenger::Broadcast(EGameEvent::E_blueprint_EquipBluemapEffect, index);
  Messenger::Broadcast(EGameEvent::E_blueprint_LockView, false);
  Messenger::Broadcast(EGameEvent::E_blueprint_LockShip, false);
  Messenger::Broadcast(EGameEvent::E_WhenBlueMapFinish);
  SoundKit::playSound("equipBlueMap");
  if (BlueMapManager* manager = BlueMapManager::Find()) {
    manager->SendBlueprintEquip(data->uid, static_cast<std::uint8_t>(data->type));
  }
}

void BlueMapItem::Research() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::ResearchRedMap, {data});
}

void BlueMapItem::AddBlueMap() {
  if (!data) return;
  BlueMapManager* manager = BlueMapManager::Find();
  // The table's ship type goes into the record before the search below, which compares ships with
  // it. Without a row the record's own type is used.
  if (auto row = manager ? manager->GetBlueprintBySid(data->sid) : nullptr) data->type = row->shipType;
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  for (const auto& ship : yard ? yard->GetAllShip() : ShipFactoryManager::ShipList{}) {
    // The loop does not stop at a match, so among several ships of the type the last one gives the
    // icon.
    if (ship->type == data->type) IconProperty.set(ship->buildIconPath());
  }
  Messenger::Broadcast(EGameEvent::E_blueprint_AddBlueMap, data);
}

void BlueMapItem::InitBlueMap() {
  IsNewProperty.set(false);
  IsShowZZProperty.set(false);
  if (!data) return;
  // Cleared along with the card's mark, because ShowSaleMarks would otherwise bring the mark back
  // from the record.
  data->isSelect = false;
  data->InitData();
}

void BlueMapItem::SellBlueMap() {
  if (!CanSell() || !data || data->isEquiped) return;
  // Gold blueprints are refused before anything has changed, so the card and the record need no
  // undoing.
  if (data->IsGold()) {
    Corvane::UI::UITopManager::popWarning("Tip_CannotSellGoldMap");
    return;
  }
  // Reads the selection before it is flipped below: an unselected blueprint shows the mark now,
  // then isSelect and Selled both become true.
  IsShowZZProperty.set(!data->isSelect);
  AvailableProperty.set(true);
  CanSellProperty.set(false);
  CanEquipProperty.set(false);
  data->isSelect = !data->isSelect;
  data->Selled = data->isSelect;
  // Copied before the broadcasts, so the second one still names this blueprint if a listener to
  // the first gives the card another.
  const std::int32_t uid = data->uid;
  Messenger::Broadcast(EGameEvent::E_blueprint_AddSellBlueprint, SellValue(*data), uid);
  Messenger::Broadcast(EGameEvent::E_blueprint_SellBlueprintChange, uid);
}

// Takes back what SellBlueMap did. CanEquipProperty is left alone, so a card picked in sale mode
// can be sold again but still not equipped.
void BlueMapItem::AvailableClick() {
  if (!data) return;
  IsShowZZProperty.set(false);
  data->isSelect = false;
  data->Selled = false;
  AvailableProperty.set(false);
  CanSellProperty.set(true);
  const std::int32_t uid = data->uid;
  Messenger::Broadcast(EGameEvent::E_blueprint_CanelSellBlueprint, SellValue(*data));
  Messenger::Broadcast(EGameEvent::E_Blueprint_Cancel_Sell, uid);
}

void BlueMapItem::ShowSellSurePanel() {
  if (!data || !data->canSingleSell || IsEquiped()) return;
  // Marks the record before the sale is confirmed and leaves isSelect alone, unlike the picking of
  // several cards in SellBlueMap. The value is broadcast first, then the uid it belongs to.
  data->Selled = true;
  const std::int32_t uid = data->uid;
  Messenger::Broadcast(EGameEvent::E_ShowBlueMapSell, SellValue(*data));
  Messenger::Broadcast(EGameEvent::E_blueprint_SellOneBlueprint, uid);
}

void BlueMapItem::AddListener() {
  // The listener works on this card, so the card itself holds the subscription; a second call
  // replaces the one held.
  sellClick_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_blueprint_SellClick, Listener<>(this, "card sale mode", [this] { SellClick(); })));
}

void BlueMapItem::SellClick() {
  // Sale mode sets this on an equipped card as well; SellBlueMap still turns such a card away by
  // its record.
  CanSellProperty.set(true);
  CanEquipProperty.set(false);
}
