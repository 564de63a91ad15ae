/*
 * Builds the source guide's entries and carries out the jump behind each. The constructors
 * register the bound properties and set the text; a star entry also resolves its star and works
 * out its lock and cooldown marks. Enter branches on m_pathtype, then on m_type for materials or
 * m_exptype for experience and stone, and ends by broadcasting the close event. Jumps go to a
 * panel through the panel manager, to a hook, or to BattleManager.
 */
#include "base/items/popups/MaterialInfoData.h"

#include <any>

#include <fmt/format.h>

#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/PlayerTimers.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;
using Corvane::UI::UIArgs;
using plat::ui::Localization;

// Without a panel manager the jump is dropped silently.
void enterPanel(UiTag tag, const UIArgs& args = {}) {
  if (Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance()) panels->Enter(tag, args);
}

// A localised format filled with one value; a format that does not parse is
// logged and shown as it stands.
template <class Value>
std::string fillLocalised(std::string_view key, const Value& value) {
  const std::string format = Localization::Get(key);
  try {
    return plat::text::Format(format, value);
  } catch (const plat::text::FormatError& e) {
    plat::log::warning(fmt::format("{}: {}", key, e.what()));
    return format;
  }
}

// The player has the building and it is not under its first construction.
bool builtAndStanding(std::int8_t type) {
  if (!Player::player || !Player::player->Buildings()) return false;
  auto it = Player::player->Buildings()->find(type);
  if (it == Player::player->Buildings()->end() || !it->second) return false;
  // No running job, or an event that is not a BuildingEvent, gives null and counts as standing. An
  // upgrade of a finished building also passes, since only isBorn marks the first construction.
  auto job = std::dynamic_pointer_cast<BuildingEvent>(it->second->UpgradeEvent());
  return !job || !job->isBorn;
}

}  // namespace

MaterialInfoData::MaterialInfoData() { registerAll(); }

// Serves experience and stone entries alike, so expType has a meaning only together with pathType:
// 1 is Exp_Type_Building under Type_Exp but Stone_Type_Corps under Type_Stone.
MaterialInfoData::MaterialInfoData(std::int32_t pathType, const std::string& text, std::int32_t expType)
    : m_pathtype(pathType), m_exptype(expType) {
  registerAll();
  MaterialWayDescribeProperty.set(text);
}

MaterialInfoData::MaterialInfoData(const std::string& text) : m_pathtype(Type_UpFormation) {
  registerAll();
  MaterialWayDescribeProperty.set(text);
}

MaterialInfoData::MaterialInfoData(const std::string& text, const std::string&, MaterialWay source,
                                   std::int16_t materialSid, std::int16_t starSid)
    : m_type(source), m_materialSid(materialSid) {
  registerAll();
  // The star has to be found before the text is made, because an empty text takes the star's name.
  // It may stay null, in which case the text remains empty and the caller must check star.
  star = FindStar(starSid);
  std::string shown = text;
  if (shown.empty() && star) shown = fillLocalised("GetMaterialWay_Fight", Localization::Get(star->name));
  MaterialWayDescribeProperty.set(shown);
  RefreshStar();
}

void MaterialInfoData::registerAll() {
  registerProperty("MaterialWayDescribe", MaterialWayDescribeProperty);
  registerProperty("ShowNotFinish", ShowNotFinishProperty);
  registerProperty("ShowCDLable", ShowCDLableProperty);
  registerProperty("CDLable", CDLableProperty);
  registerCommand("Enter", [this] { Enter(); });
}

std::shared_ptr<FieldStar> MaterialInfoData::FindStar(std::int16_t starSid) {
  // The player's own record is preferred to the table row. Id 0 skips the records and is looked up
  // in the table alone.
  if (starSid != 0 && Player::player) {
    auto held = Player::player->fieldStars.find(starSid);
    if (held != Player::player->fieldStars.end() && held->second) return held->second;
  }
  auto tables = SampleFactoryComponent::Tables();
  return tables ? tables->fieldStarSample.getInstance(starSid) : nullptr;
}

void MaterialInfoData::RefreshStar() {
  if (!star) return;
  // With no canAttack hook set, the star counts as unlocked.
  const bool locked = hooks.canAttack && !hooks.canAttack(*star);
  ShowNotFinishProperty.set(locked);
  // A locked star gets only the lock mark; its cooldown is not worked out.
  if (locked || !star->refreshEvent) return;
  const auto remain = static_cast<std::int32_t>(star->refreshEvent->RemainTime());
  ShowCDLableProperty.set(remain >= 1);
  // Integer division drops the remainder: 150 left fills in 2, and 45 left still shows the label
  // but with 0. Below 1 the label is hidden.
  if (remain >= 1) CDLableProperty.set(fillLocalised("FightCDText", remain / 60));
}

void MaterialInfoData::enterMaterial() {
  switch (m_type) {
    case MaterialWay::MaterialShop:
      enterPanel(UiTag::Store, {std::int32_t{4}});
      break;
    case MaterialWay::Integral: {
      auto tables = SampleFactoryComponent::Tables();
      auto material = tables ? tables->propsSample.get(m_materialSid) : nullptr;
      // The second argument is the material's quality counted from 0, so quality 3 passes 2;
      // without a table row it falls back to 0.
      const UIArgs args = {std::int32_t{4}, std::int32_t{material ? material->quality - 1 : 0}, m_materialSid};
      Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
      plat::GameObject* warehouse = panels ? panels->GetUIObject(UiTag::EquipStorage) : nullptr;
      auto* view = warehouse ? warehouse->GetComponent<Corvane::UI::UIInterface>() : nullptr;
      // If the warehouse is already the current panel, its view is hidden and shown again so that
      // it takes the new arguments; otherwise it is entered like other panels.
      if (panels && panels->currentTag == UiTag::EquipStorage && view) {
        view->hide();
        view->show(args);
      } else {
        enterPanel(UiTag::EquipStorage, args);
      }
      break;
    }
    case MaterialWay::Fight:
      // FindStar can return null, so the star is tested before its sid is read. A set switchToPVE
      // hook takes the place of the BattleManager call.
      if (!star) {
        plat::log::warning(fmt::format("fight way of material {} has no star", m_materialSid));
      } else if (hooks.switchToPVE) {
        hooks.switchToPVE(star->sid);
      } else {
        BattleManager::SwitchToPVE(BattleType::PVE, star->sid);
      }
      break;
    case MaterialWay::CorpsShop:
      // A player without a corps gets a warning instead of the shop, and the guide still closes
      // because Enter broadcasts afterwards.
      if (CorpsManager::corpsId.empty()) {
        Corvane::UI::UITopManager::popWarning("slg_player_have_no_corps");
      } else {
        enterPanel(UiTag::Corps, {std::int32_t{6}});
      }
      break;
    case MaterialWay::Slg:
      enterPanel(UiTag::Expedition_View, {std::int32_t{0}, std::int32_t{5}});
      break;
    case MaterialWay::Solo:
      enterPanel(UiTag::Expedition_View, {std::int32_t{0}, std::int32_t{4}});
      break;
    default:
      break;
  }
}

void MaterialInfoData::enterExp() {
  switch (m_exptype) {
    case Exp_Type_Building:
      // Steps back from the current panel before the building panel is entered.
      if (Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance()) panels->Back();
      enterPanel(UiTag::Building);
      break;
    case Exp_Type_Colo:
      // Until the colonize factory stands, the way leads to the planet view through the hook, or
      // nowhere if the hook is unset. The weapon factory case below warns the player instead.
      if (builtAndStanding(Building::BLD_COLONIZE_FACTORY)) {
        enterPanel(UiTag::ColonizeFactory);
      } else if (hooks.goToPlanet) {
        hooks.goToPlanet();
      }
      break;
    case Exp_Type_Fort:
      enterPanel(UiTag::EquipStorage, {std::int32_t{2}});
      break;
    case Exp_Type_Ship:
      enterPanel(UiTag::Shipyard);
      break;
    case Exp_Type_Ammo:
      if (builtAndStanding(Building::BLD_WEAPON_FACTORY)) {
        enterPanel(UiTag::AmmosFactory);
      } else {
        Corvane::UI::UITopManager::popWarning("notBuild");
      }
      break;
    default:
      break;
  }
}

void MaterialInfoData::Enter() {
  switch (m_pathtype) {
    case Type_Material:
      enterMaterial();
      break;
    case Type_Exp:
      enterExp();
      break;
    case Type_UpFormation:
      enterPanel(UiTag::Building, {static_cast<std::int8_t>(Building::BLD_HANGAR), std::int32_t{0}});
      break;
    case Type_Stone:
      if (m_exptype == Stone_Type_Corps) {
        enterPanel(UiTag::NoCorps, {std::int32_t{1}});
      } else {
        enterPanel(UiTag::Expedition_View);
      }
      break;
    default:
      break;
  }
  // Reached on every path, including unknown types and jumps that did nothing. It stays last
  // because closing the guide may release this entry, so no member should be touched after it.
  Messenger::Broadcast(EGameEvent::E_CloseGetMaterialInfo);
}

CORVANE_HOOK_TABLE(MaterialInfoData::Hooks, "MaterialInfoData::hooks", MaterialInfoData::hooks, switchToPVE, canAttack, goToPlanet);
