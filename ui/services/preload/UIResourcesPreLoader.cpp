/*
 * Prepares the UI panels in two separate passes over one list, and collects the atlases.
 * initResources() warms the templates up frame by frame and records progress for GetPercent(),
 * while InitResourcesSyn() makes the actual panel objects in one go. Neither pass checks that the
 * other has run.
 */
#include "ui/services/preload/UIResourcesPreLoader.h"

#include "core/KestrionDebug.h"
#include "core/boot/ProcessServices.h"
#include "core/contents/GameConst.h"
#include "platform/res/Package.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"

namespace {

float& uiPreloadPercent() {
  static float p = 0.0f;
  return p;
}

// Empty until SetBeginLoad() is called, which makes initResources() read from the package instead.
UIResourcesPreLoader::BeginLoad& beginLoad() {
  static UIResourcesPreLoader::BeginLoad begin;
  return begin;
}

}  // namespace

// The path also becomes the object name of the panel's copy in InitResourcesSyn(), so renaming an
// entry changes both.
const std::array<std::string_view, 2 * UIResourcesPreLoader::kPanelCount> UIResourcesPreLoader::UI_Universe_Res{
    "AllMissions", "1", "CommandCenter", "1", "Corps", "1", "Storage", "1", "hangar", "1",
    "TurretFactory", "1", "Building", "1", "ColonizeShip", "1", "Formation", "1", "MainScreen", "1",
    "GameSetting", "1", "Shipyard", "1", "Login", "1", "AmmosFactory", "1", "DefendEdit", "1",
    "Store", "1", "Expedition_View", "1", "Battle", "1", "StarMap", "1", "HelpLayer", "1",
    "BattleResult", "1", "BattleReplay", "1", "SLG", "1", "ColonizeFactory", "1", "Equipment", "1",
    "NoCorps", "1", "EquipStorage", "1", "SlgJoinWar", "1", "SlgStartWar", "1", "SlgGetReady", "1",
    "Rules", "1", "SLGStatusBar", "1", "Commander", "1", "SlgInfo", "1", "SlgVictory", "1",
    "Statusbar", "1", "Chat", "1", "WeekReward", "1", "Rank", "1", "MonthCardReward", "1",
    "Refines", "1", "TurretDeploy", "1", "BlueMap", "1", "RankChallenge", "1", "POP_SlgEnd", "1",
    "TeamIntroduction", "1", "MatchingInterface", "1", "SoloHistory", "1", "FestivalActivity", "1",
    "ResetRedMap", "1", "NoviceActivity", "1", "SelectStarMap", "1", "Matching3V3_View", "1",
    "Matching3V3History", "1", "Matching3v3Result", "1", "Friend", "1", "BattlePass_View", "1",
    "ResearchRedMap", "1", "GalaxyBattle_View", "1", "BossMapView", "1", "BossView", "1"};

void UIResourcesPreLoader::SetBeginLoad(BeginLoad begin) { beginLoad() = std::move(begin); }

plat::Routine UIResourcesPreLoader::initResources() {
  for (std::size_t k = 0; k < kPanelCount; ++k) {
    const std::string_view path = UI_Universe_Res[2 * k];
    // Checked anew for each panel, so a loader set midway serves the panels still to come. Its
    // answer is ignored: progress counts loads begun, and k = 30 reports 31 / 61, about 0.51, even
    // if none has finished.
    if (beginLoad()) {
      beginLoad()(path);
    } else {
      LoadTemplateFromPackage(path);
    }
    uiPreloadPercent() = static_cast<float>(k + 1) / static_cast<float>(kPanelCount);
    co_await plat::NextFrame{};
  }
}

float UIResourcesPreLoader::GetPercent() { return uiPreloadPercent(); }

std::vector<std::string> UIResourcesPreLoader::InitResourcesSyn(plat::GameObject& panelRoot) {
  std::vector<std::string> refused;
  for (std::size_t k = 0; k < kPanelCount; ++k) {
    const std::string path(UI_Universe_Res[2 * k]);
    ResourcesLoader::PanelLoad load = ResourcesLoader::loadPanel(path, nullptr);
    plat::Ref<plat::GameObject>& copy = load.made;
    // Tested before the null check, so a refused panel is listed in the answer whether or not a
    // copy came with it.
    if (load.refused) {
      refused.push_back(path);
      continue;
    }
    if (!copy) {
      KestrionDebug::Log("ui preload null ---" + path);
      continue;
    }
    copy->SetParent(&panelRoot, true);
    // Set after the parenting, so the local scale ends at one whatever SetParent() did to it.
    copy->transform().setLocalScale(plat::Vector3::one);
    copy->setName(path);
  }
  return refused;
}

void UIResourcesPreLoader::InitAllAtlas(AtlasDictionary& allAtlasDic) {
  // Emptied before the package check, so without a package the caller gets an empty map and not
  // the old entries. Atlases that fail to load are skipped, so positions need not match
  // GameConst::allAtlas.
  allAtlasDic = {};
  const auto& package = processServices().package;
  if (!package) return;
  for (std::string_view name : GameConst::allAtlas) {
    if (auto atlas = plat::ui::Atlas::Load(*package, name, std::string(name))) {
      allAtlasDic.emplace_back(atlas, atlas->spriteNames());
    }
  }
}

void UIResourcesPreLoader::ResetForTests() {
  uiPreloadPercent() = 0.0f;
  beginLoad() = {};
}
