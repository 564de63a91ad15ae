#pragma once
// The result screen from the test package's "BattleResult" template, entered over a
// probe main screen: a player, Props and honour-rank rows, the UI effect manager with
// the star effect, and the share service with its component. Statics of the battle
// session, the screen's hooks and the share service are reset on the way in and out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/result/BattleEnd_View.h"
#include "battle/screens/result/BattleResultHooks.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/GeneralManager.h"
#include "core/scene/SceneReference.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Progress.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/BattleReport.h"
#include "player/Player.h"
#include "player/host/JShareManager.h"
#include "player/map/Slg.h"
#include "tests/support/ProbeView.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiEffects.h"
#include "tests/support/UiRig.h"
#include "ui/services/effects/UIEffectManager.h"

namespace battle_result_testing {

using Corvane::UI::UiTag;

inline void resetResultStatics() {
  GeneralManager::ResetForTests();
  BattleManager::ResetForTests();
  battleSessionHooks() = {};
  Slg::ResetForTests();
  battleScreenHooks() = {};
  battleResultHooks() = {};
}

class BattleResultRig : public testing_support::UiRig {
 public:
  static constexpr std::int16_t kProp = 301;
  static constexpr std::int16_t kRank = 12;

  BattleResultRig() : UiRig(resetResultStatics) {
    BattleEnd_View::Register();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "POP_Share"}) addProbePanel(name, "Probe_View");
    plat::setCurrentHost(host);
    Player::player = std::make_shared<Player>();
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    auto prop = testing_support::row<Props>(kProp);
    prop->name = "prop_name";
    prop->path = "ic_prop";
    prop->quality = 3;
    tables->propsSample.Add(prop);
    auto rank = testing_support::row<MilitaryRank>(kRank);
    rank->name = "rank_name";
    rank->rankIcon = "ic_rank";
    rank->level = 4;
    rank->minScore = 1000;
    rank->needScore = 200;
    tables->miltaryRank.Add(rank);
    SampleFactoryComponent::setTables(tables);
    plat::ui::Localization::SetTable("EN", {{"Join_QQ_Group_2", "join group {0}"}, {"LV", "Lv"}});
    start();
    makeEffects();
    share = std::make_shared<ShareManager>(host, ShareSettings{}, ShareHooks{});
    h.engine().CreateObject("Boot").AddComponent<JShareManager>(share);
    startManager();
    manager->Enter(UiTag::MainScreen);
    frame();
  }
  ~BattleResultRig() {
    stop();
    SampleFactoryComponent::setTables(nullptr);
    Player::player.reset();
    plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
  }

  // A victory or defeat with an award of that metal and crystal.
  static std::shared_ptr<BattleReport> report(bool win, std::int32_t metal = 0, std::int32_t crystal = 0) {
    auto r = std::make_shared<BattleReport>();
    r->isWin = win;
    Award award;
    award.setMetal(metal);
    award.setCrystal(crystal);
    r->award = award;
    return r;
  }

  // Enters the result screen on the report; the refresh has run on return.
  BattleEnd_View& open(std::shared_ptr<BattleReport> shown) {
    BattleManager::battleReport(std::move(shown));
    manager->Enter(UiTag::BattleResult);
    return view();
  }
  BattleEnd_View& view() { return *panelComponent<BattleEnd_View>(UiTag::BattleResult); }
  BattleEnd_Model& model() { return *view().model; }
  UiTag current() const { return manager->currentTag; }
  std::size_t effectsShown() const { return effects ? effects->temporaryEffects.size() : 0; }

  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::shared_ptr<SampleFactory> tables;
  std::shared_ptr<ShareManager> share;
  UIEffectManager* effects = nullptr;

 private:
  // The package's effect layer beside a UI camera the scene shares as "2dCamera".
  void makeEffects() {
    plat::GameObject& camera = h.engine().CreateObject("2dCamera");
    camera.AddComponent<plat::ui::UiCamera>();
    plat::GameObject& references = h.engine().CreateObject("SceneReference");
    references.SetActive(false);
    references.AddComponent<SceneReference>().references.emplace_back(camera);
    references.SetActive(true);
    effects = &testing_support::installEffects(*this);
  }
};

}  // namespace battle_result_testing
