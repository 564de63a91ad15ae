/*
 * Fills the hook tables of the shell and of the process services with lambdas that call into the
 * game, so those lower layers never name the game's classes. InstallShellServices is the entry and
 * sets the touch hooks first. The lambdas look up the player, status bar and managers when they
 * are called, not when they are installed, so installing may come before a player exists. Names
 * arriving from task links are turned into enumeration values through the two tables here.
 */
#include "app/ShellWiring.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include "base/buildings/BuildingManager.h"
#include "battle/session/BattleManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Items.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/statusbar/StatusBar_View.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "platform/core/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRuntime.h"
#include "ui/shell/ShellServices.h"

namespace {

// The store pages a task link may name, by their enumeration names.
constexpr std::array<std::pair<std::string_view, StoreType>, 7> kStoreTypes{{
    {"NONE", StoreType::NONE},
    {"COIN", StoreType::COIN},
    {"RES", StoreType::RES},
    {"OTHER", StoreType::OTHER},
    {"CORPS", StoreType::CORPS},
    {"GEAR", StoreType::GEAR},
    {"SKIN", StoreType::SKIN},
}};

// The battle modes, whose names BattleTypeName gives.
constexpr std::array kBattleTypes{
    BattleType::NONE,  BattleType::PVP,           BattleType::PVE,          BattleType::REVENGE,
    BattleType::STUDY, BattleType::SLG,           BattleType::SLG_ATTACK_FORMATION,
    BattleType::GUIDE_REPORT, BattleType::Drill,  BattleType::RANK,         BattleType::EVP,
    BattleType::AtkFleet_Drill, BattleType::GalaxyBattle, BattleType::RANK_COLONIZE_ATK_COLONIZE,
    BattleType::BOSS_BATTLE,
};

// Compares the text with BattleTypeName of each listed mode, so a mode absent from kBattleTypes
// cannot be reached by name, even if BattleTypeName knows it.
std::optional<BattleType> battleTypeNamed(std::string_view name) {
  for (BattleType type : kBattleTypes) {
    if (name == BattleTypeName(type)) return type;
  }
  return std::nullopt;
}

// The boot's global touch filter on the UI runtime's: a touch it refuses, one that begins
// over a widget, is kept from gesture recognition, so the scene's taps and drags never
// answer a finger meant for a button.
void InstallTouchFilter() {
  TouchHooks& touch = processServices().touch;
  touch.hitsUiWidget = [](plat::Vector2 position) { return plat::ui::UiCamera::IsOverUi(position); };
  touch.installGlobalFilter = [](std::function<bool(int finger, plat::Vector2 position)> filter) {
    plat::ui::UiRuntime* runtime = plat::ui::UiRuntime::current();
    // The UI runtime is looked up when the boot installs its filter. With no runtime, or an empty
    // filter, nothing is added and only the warning tells of it.
    if (!runtime || !filter) {
      plat::log::warning("no UI runtime to filter touches on: gestures hear touches over widgets too");
      return;
    }
    runtime->touchFilter().AddPredicate(
        [filter = std::move(filter)](const plat::Touch& t) { return !filter(t.fingerId, t.position); });
  };
}

}  // namespace

void InstallShellServices() {
  InstallTouchFilter();
  Corvane::UI::ShellServices& shell = Corvane::UI::shellServices();
  shell.hasBuilding = [](std::int8_t kind) { return BuildingManager::HaveBuilding(kind); };
  shell.homeStation = []() -> std::optional<std::int32_t> {
    // Both a missing player and a player without a station in the home defence state give no
    // value, so the caller gets a uid only when there is a real station.
    if (!Player::player) return std::nullopt;
    const auto station = Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME);
    if (!station) return std::nullopt;
    return station->uid;
  };
  shell.hasCorps = [] { return !CorpsManager::corpsId.empty(); };
  shell.goToPlanet = [](bool upgrade, bool showPanel) { MainScreen_Model::GoToPlanet(upgrade, showPanel); };
  // The type travels inside std::any, which lets the shell pass it on without knowing StoreType.
  // An unknown name gives an empty any, while "NONE" gives one that holds StoreType::NONE, so the
  // two can be told apart. Whoever unpacks it must ask for exactly StoreType.
  shell.storeType = [](std::string_view name) -> std::any {
    for (const auto& [text, type] : kStoreTypes) {
      if (name == text) return type;
    }
    return {};
  };
  shell.enterPveBattle = [](std::string_view name, std::int16_t sid) {
    const std::optional<BattleType> type = battleTypeNamed(name);
    // An unknown mode name starts no battle and answers false; true means the switch was asked
    // for.
    if (!type) return false;
    BattleManager::SwitchToPVE(*type, sid);
    return true;
  };
  shell.showStatusBar = [] {
    if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->show({});
  };
  // Asked afresh on each call, so the id follows the current player and is empty while there is
  // none.
  processServices().userId = [] { return Player::player ? Player::player->UserId() : std::string(); };
  processServices().roleName = [] { return Player::player ? Player::player->roleName : std::string(); };
}
