// Following a task link: which panel a link opens, with which arguments, after
// checking that the building behind the panel exists.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/Messenger.h"
#include "platform/log/Log.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/TaskLink.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace Corvane::UI {
namespace {

// Building kinds the link kinds check.
constexpr std::int8_t kShipyardKind = 3;
constexpr std::int8_t kSmallShipyardKind = 2;
constexpr std::int8_t kAmmosFactoryKind = 90;
constexpr std::int8_t kHangarKind = 57;
constexpr std::int8_t kTurretFactoryKind = 72;
constexpr std::int8_t kColonizeFactoryKind = 80;
constexpr std::int8_t kTechBuildingKind = 21;

// Passes when the building is there; otherwise shows "notBuild".
bool buildingCheck(std::int8_t kind) {
  // An empty service counts as no building, so the warning shows then too.
  const auto& hasBuilding = shellServices().hasBuilding;
  if (hasBuilding && hasBuilding(kind)) return true;
  UITopManager::popWarning("notBuild");
  return false;
}

void malformed(const TaskLink& link) { plat::log::warning(fmt::format("task link \"{}\" cannot be followed", link.text())); }

// The integer parts 1 to 3 that the link has, at least `needed` of them;
// false, logged, when one is missing or does not read.
bool readInts(const TaskLink& link, std::int32_t (&values)[3], std::size_t needed = 0) {
  for (std::size_t i = 1; i <= 3 && (i < link.count() || i <= needed); ++i) {
    const auto value = link.Int(i);
    if (!value) {
      malformed(link);
      return false;
    }
    values[i - 1] = *value;
  }
  return true;
}

// Supplies the station id for links that open a panel on the home station; logs and answers
// nothing when the service is empty or finds none.
std::optional<std::int32_t> homeStation(const TaskLink& link) {
  const auto& home = shellServices().homeStation;
  std::optional<std::int32_t> id = home ? home() : std::nullopt;
  if (!id) plat::log::warning(fmt::format("task link \"{}\" needs a colonize station defending home", link.text()));
  return id;
}

}  // namespace

// Parses the link, then lets its tag choose the case that checks the arguments and opens the
// panel. A link that cannot be read is logged and opens nothing. needAddHistory selects between
// Enter and Jump, and in some cases also which arguments are passed.
void UIManager::JumpToOtherPage(std::string_view finishTask, bool needAddHistory) {
  if (finishTask.empty()) {
    plat::log::error("finish Task Err");
    return;
  }
  const TaskLink link(finishTask);
  const std::optional<UiTag> tag = link.tag();
  if (!tag) {
    malformed(link);
    return;
  }
  const std::size_t count = link.count();
  const ShellServices& services = shellServices();
  switch (*tag) {
    case UiTag::Shipyard: {
      const auto kind = link.SByte(1);
      const auto index = link.Int(2);
      if (!kind || !index) return malformed(link);
      // The kind comes from the link itself, so it must be one of the two shipyard kinds before
      // the player's building is looked up.
      if (*kind != kShipyardKind && *kind != kSmallShipyardKind) {
        UITopManager::popWarning("notBuild");
      } else if (buildingCheck(*kind)) {
        Enter(UiTag::Shipyard, {*kind, *index});
      }
      return;
    }
    case UiTag::AmmosFactory: {
      std::int32_t v[3] = {};
      if (readInts(link, v, 2) && buildingCheck(kAmmosFactoryKind)) Enter(UiTag::AmmosFactory, {v[0], v[1]});
      return;
    }
    case UiTag::Formation: {
      std::int32_t v[3] = {};
      if (!readInts(link, v) || !buildingCheck(kHangarKind)) return;
      // The part count includes the tag: "Formation:7" has count 2 and passes one value,
      // "Formation:7:1" has count 3 and passes two.
      if (count == 2) {
        Enter(UiTag::Formation, {v[0]});
      } else if (count == 3) {
        Enter(UiTag::Formation, {v[0], v[1]});
      } else if (count == 4) {
        // With the formation panel already current, a message carrying the first value selects the
        // tab, and the panel is not entered again.
        if (currentTag == UiTag::Formation) {
          Messenger::Broadcast(EGameEvent::E_Select_Formation_Tap, v[0]);
        } else {
          // The text goes in as std::string because arguments are read by exact type; a bare
          // literal would be a char pointer.
          enterOrJump(UiTag::Formation, needAddHistory, {std::string("SCV"), v[0], v[1], v[2]});
        }
      }
      return;
    }
    case UiTag::Building: {
      const auto kind = link.SByte(1);
      const auto n = link.Int(2);
      if (!kind || !n) return malformed(link);
      enterOrJump(UiTag::Building, needAddHistory, {*kind, *n});
      return;
    }
    case UiTag::ColonizeShip: {
      const auto upgrade = link.Bool(1);
      // The second flag is read only from a link of exactly four parts; with any other count it is
      // false, which keeps its absence from refusing the link.
      const auto showPanel = count == 4 ? link.Bool(2) : std::optional<bool>(false);
      if (!upgrade || !showPanel) return malformed(link);
      if (services.goToPlanet) services.goToPlanet(*upgrade, *showPanel);
      return;
    }
    case UiTag::TurretFactory: {
      std::int32_t v[3] = {};
      if (!readInts(link, v) || !buildingCheck(kTurretFactoryKind)) return;
      if (count == 3) {
        Enter(UiTag::TurretFactory, {v[0], v[1]});
      } else if (count == 4) {
        enterOrJump(UiTag::TurretFactory, needAddHistory, {v[0], v[1], v[2]});
      }
      return;
    }
    case UiTag::DefendEdit:
    case UiTag::TurretDeploy: {
      // With history, the link's own arguments are not used and the panel opens on the home
      // station.
      if (needAddHistory) {
        if (const auto home = homeStation(link)) Enter(*tag, {*home});
        return;
      }
      const auto s1 = link.Text(1);
      const auto s2 = link.Text(2);
      const auto n = link.Int(3);
      if (!s1 || !s2 || !n) return malformed(link);
      // The order changes here: the number in part 3 goes first, followed by the texts of parts 1
      // and 2.
      Jump(*tag, {*n, *s1, *s2, std::string("jump")});
      return;
    }
    case UiTag::Store: {
      const auto name = link.Text(1);
      // A missing name, an empty service and an unknown name all leave this empty, so one test
      // below refuses all three.
      std::any storeType = name && services.storeType ? services.storeType(*name) : std::any();
      // A link without part 2 passes -1; a part 2 that is present but does not read refuses the
      // link.
      const auto number = count > 2 ? link.Short(2) : std::optional<std::int16_t>(-1);
      if (!storeType.has_value() || !number) return malformed(link);
      Enter(UiTag::Store, {std::move(storeType), *number});
      return;
    }
    case UiTag::Expedition_View: {
      // Without part 1 the panel gets the text "0".
      Enter(UiTag::Expedition_View, {link.Text(1).value_or("0")});
      return;
    }
    case UiTag::StarMap: {
      const auto battleType = link.Text(1);
      const auto sid = link.Short(2);
      if (!battleType || !sid) return malformed(link);
      // An empty service or a refusal by the battle switch is logged in the same way as an
      // unreadable link.
      if (!services.enterPveBattle || !services.enterPveBattle(*battleType, *sid)) malformed(link);
      return;
    }
    case UiTag::Corps: {
      if (services.hasCorps && services.hasCorps()) {
        Enter(UiTag::Corps, {});
      } else {
        // The explicit type fixes the argument as a 32-bit integer, whatever width int has.
        Enter(UiTag::NoCorps, {std::int32_t{1}});
      }
      return;
    }
    case UiTag::ColonizeFactory: {
      std::int32_t v[3] = {};
      if (!readInts(link, v, 2) || !buildingCheck(kColonizeFactoryKind)) return;
      // Both ways pass "jump"; only the one without history adds "back" as a fourth argument.
      if (needAddHistory) {
        Enter(UiTag::ColonizeFactory, {v[0], v[1], std::string("jump")});
      } else {
        Jump(UiTag::ColonizeFactory, {v[0], v[1], std::string("jump"), std::string("back")});
      }
      return;
    }
    case UiTag::Equipment: {
      if (const auto home = homeStation(link)) Enter(UiTag::Equipment, {*home});
      return;
    }
    case UiTag::EquipStorage: {
      std::int32_t v[3] = {};
      if (!readInts(link, v)) return;
      if (count == 2) {
        Enter(UiTag::EquipStorage, {v[0]});
      } else if (count == 3) {
        Enter(UiTag::EquipStorage, {v[0], v[1]});
      } else if (count == 4) {
        // As with the formation tabs, a panel that is already current gets a message and is not
        // entered again.
        if (currentTag == UiTag::EquipStorage) {
          Messenger::Broadcast(EGameEvent::E_Select_EquipStore_Tap, v[0], v[1], std::string());
        } else {
          Enter(UiTag::EquipStorage, {v[0], v[1]});
        }
      }
      return;
    }
    case UiTag::Refines: {
      // With history, the home station's id replaces the link's arguments; without it, parts 1 and
      // 2 are required.
      if (needAddHistory) {
        if (const auto home = homeStation(link)) Enter(UiTag::Refines, {*home});
        return;
      }
      const auto a = link.Int(1);
      const auto s = link.Text(2);
      if (!a || !s) return malformed(link);
      Jump(UiTag::Refines, {*a, *s});
      return;
    }
    case UiTag::BlueMap: {
      if (buildingCheck(kTechBuildingKind)) Enter(UiTag::BlueMap, {});
      return;
    }
    // Other valid tags are ignored without a log entry.
    default:
      return;
  }
}

}  // namespace Corvane::UI
