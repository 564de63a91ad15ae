// The campaign against the stand-in game server over a loopback socket, as a player
// meets it from the battle-mode hub on: the hub shows (3048/1, 3043/7, no corps so no
// boss list) and its campaign button leads, the list slid out, to the region choice
// (the second region is open); the normal region opens the star map, whose opening
// collects the output (3049/1, 3006) into the collection page of kind 2; the frontier
// star chosen and attacked (3006/6), the battle's record (1025) passes it, and once the
// battle screen is left (ExitBattleUI) the star map shows it passed, its ring handed to
// the next star and its link drawn, and collects again.
//
// The battle itself does not run here: its screen is a probe, and its result is the
// record the script answers the attack with.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/session/BattleManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "strategy/campaign/StarMapManager.h"
#include "strategy/campaign/StarMap_Model.h"
#include "strategy/campaign/StarMap_View.h"
#include "strategy/war/Expedition_View.h"
#include "tests/hub/CollectionPages.h"
#include "tests/hub/LoopbackHubRig.h"
#include "tests/support/CampaignScript.h"
#include "tests/support/CampaignTables.h"
#include "tests/support/ProbeView.h"
#include "tests/support/StarMapScene.h"
#include "tests/support/UiRig.h"
#include "ui/services/anchored/DynSelectStarMap.h"

namespace campaign_end_to_end {

using Corvane::UI::UiTag;
using testing_support::CampaignScript;
using testing_support::Probe_View;

constexpr std::int16_t kCollect = 3049, kBattle = 3006;
constexpr std::int16_t kFrontier = 101, kNext = 102, kElite = 201;
// The star whose holding opens the second region: held, outside the map's stars.
constexpr std::int16_t kRegionKey = 105;
constexpr std::int16_t kSlgAndSoloTimes = 3048, kRankSeason = 3043, kBossList = 3063;
constexpr const char* kHubCampaign = "UIRoot/UIManager/Expedition_View/Layout/BattleModelList1/battleModelList/Model1";
constexpr const char* kAttack = "UIRoot/UIManager/StarMap/Bottom/StarInfo/Transcript/Panel/Attack";

// The hub over loopback with the campaign's rows, its scene, the battle-mode hub from
// the package, the region choice panel and the collection page from the package, the
// battle screen as a probe, and the campaign scripted.
class CampaignWireRig : public hub_testing::LoopbackHubRig {
 public:
  CampaignWireRig() {
    campaign.install(server);
    // What the hub asks on showing goes unanswered here; scripted, the server reads its sub ids.
    for (const auto& [mainId, subId] : {std::pair{kSlgAndSoloTimes, 1}, {kRankSeason, 7}, {kBossList, 1}}) {
      server.onFrames(mainId, subId, {});
    }
    testing_support::addCampaignRows(*tables);
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    addProbePanel("Battle", "Probe_View");
    removeTemplate("Expedition_View");
    Player& player = makePlayer();
    player.Missions(std::make_shared<Player::MissionMap>());
    auto key = std::make_shared<FieldStar>();
    key->sid = kRegionKey;
    key->score = 3;
    player.fieldStars[kRegionKey] = key;
    player.unlock_newStar = kRegionKey;
    testing_support::buildStarMapScene(h.engine());
    openMain();
  }
  ~CampaignWireRig() {
    hangUp();
    stop();
    if (plat::GameObject* scene = h.engine().Find("Scene")) h.engine().DestroyImmediate(*scene);
    testing_support::resetStarMapScene();
    MissionManager::localGuideMissionDic.clear();
  }

  UiTag current() const { return manager->currentTag; }
  StarBehaviour* star(std::int16_t sid) {
    StarMapBehaviour* map = StarMapBehaviour::instance.get();
    if (!map) return nullptr;
    for (StarBehaviour* s : map->gameObject().GetComponentsInChildren<StarBehaviour>(true)) {
      if (s->sid == sid) return s;
    }
    return nullptr;
  }
  // The kinds of the collection pages shown so far, in order.
  std::vector<std::int32_t> collectionPages() { return hub_testing::collectionPageKinds(manager->gameObject()); }

  CampaignScript campaign{kFrontier, kElite};
};

// Lines drawn from the star, one per linked star.
int linesOf(StarBehaviour& star) {
  int lines = 0;
  for (std::size_t i = 0; i < star.gameObject().childCount(); ++i) {
    lines += star.gameObject().GetChild(i)->GetComponent<plat::LineRenderer>() != nullptr;
  }
  return lines;
}

// The battle-mode hub shown: the map wars' times and the rank season asked for without
// a body, no boss list without a corps. Its campaign button masks the hub, slides the
// list out and, 0.5 s later, opens the region choice (the second region being open).
void enterFromTheHub(CampaignWireRig& rig) {
  rig.manager->Enter(UiTag::Expedition_View);
  rig.step();
  ASSERT_EQ(rig.current(), UiTag::Expedition_View);
  auto* hub = rig.panelComponent<Expedition_View>(UiTag::Expedition_View);
  ASSERT_NE(hub, nullptr) << "the package's hub, not a probe";
  ASSERT_TRUE(rig.wire.arrived(kSlgAndSoloTimes, 1));
  EXPECT_TRUE(rig.wire.lastBody(kSlgAndSoloTimes, 1).empty());
  ASSERT_TRUE(rig.wire.arrived(kRankSeason, 7));
  EXPECT_TRUE(rig.wire.lastBody(kRankSeason, 7).empty());
  EXPECT_EQ(hub->model->CorpsBossCountdownProperty.get(), "not_corps_war");

  ASSERT_TRUE(rig.ui.click(kHubCampaign));
  EXPECT_EQ(BattleManager::battleMode, BattleType::PVE);
  EXPECT_TRUE(hub->model->IsOcclusionProperty.get()) << "the choice masks the hub";
  rig.step();
  EXPECT_EQ(rig.current(), UiTag::Expedition_View) << "the list slides out first";
  ASSERT_TRUE(rig.until([&] { return rig.current() == UiTag::SelectStarMap; }));
  EXPECT_EQ(rig.sentCount(kBossList, 1), 0u);
}

// The normal region: the star map opens on the normal campaign, collects its output
// (3049/1 without a body, its 3006) into the collection page of kind 2, and sets its
// stars up: the frontier star ringed, the next not yet.
void chooseTheNormalRegion(CampaignWireRig& rig) {
  DynSelectStarMap_Model region;
  region.ClickBlue();
  ASSERT_TRUE(rig.until([&] { return rig.current() == UiTag::StarMap; }));
  EXPECT_EQ(StarMapManager::Find()->CurPveType, PveType::LaiEn);
  ASSERT_TRUE(rig.wire.arrived(kCollect, 1));
  EXPECT_TRUE(rig.wire.lastBody(kCollect, 1).empty());
  ASSERT_TRUE(rig.until([&] { return rig.collectionPages().size() == 1; }));
  EXPECT_EQ(rig.collectionPages(), std::vector<std::int32_t>{2});
  EXPECT_EQ(Player::player->Metal(), CampaignScript::kMetal);
  ASSERT_TRUE(rig.until([&] { return rig.star(kFrontier) && rig.star(kFrontier)->inited; }));
  ASSERT_NE(rig.star(kNext), nullptr);
  EXPECT_TRUE(rig.star(kFrontier)->TagCanAttack->activeSelf());
  EXPECT_FALSE(rig.star(kNext)->TagCanAttack->activeSelf()) << "its previous star is not held yet";
}

// The frontier star chosen by its label and attacked: 3006/6 with its row id and the
// share flag; the battle's screen (a probe) shown while the record comes back.
void attackTheFrontierStar(CampaignWireRig& rig) {
  rig.star(kFrontier)->ClickStar();
  rig.step();
  StarMap_Model& model = *rig.manager->GetView<StarMap_View>(UiTag::StarMap)->model;
  ASSERT_TRUE(model.CurrentStar());
  EXPECT_EQ(model.CurrentStar()->sid, kFrontier);
  ASSERT_TRUE(rig.ui.click(kAttack));
  ASSERT_TRUE(rig.wire.arrived(kBattle, 6));
  EXPECT_EQ(rig.wire.lastBody(kBattle, 6), (std::vector<std::uint8_t>{kFrontier, 0}));
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_REQ);
  rig.manager->Enter(UiTag::Battle);
  ASSERT_TRUE(rig.until([] {
    const auto& stars = Player::player->fieldStars;
    const auto found = stars.find(kFrontier);
    return found != stars.end() && found->second && found->second->score == 3;
  })) << "the 1025 read";
}

// The battle screen left: back on the star map, the star passed with its ring handed to
// the next star and one line to it; the output collected again into a second page.
void leaveTheBattle(CampaignWireRig& rig) {
  BattleManager::ExitBattleUI();
  ASSERT_TRUE(rig.until([&] { return rig.current() == UiTag::StarMap; }));
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  StarBehaviour& passed = *rig.star(kFrontier);
  StarBehaviour& next = *rig.star(kNext);
  EXPECT_FLOAT_EQ(passed.level->value(), 1.0f);
  EXPECT_FALSE(passed.TagCanAttack->activeSelf()) << "a passed star shows no ring";
  EXPECT_TRUE(next.TagCanAttack->activeSelf()) << "its previous star is held";
  ASSERT_EQ(linesOf(passed), 1);
  plat::GameObject* line = passed.gameObject().FindChild(std::to_string(kNext));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetComponent<plat::LineRenderer>()->GetPosition(1), next.transform().position());

  ASSERT_TRUE(rig.wire.arrived(kCollect, 1, 2));
  ASSERT_TRUE(rig.until([&] { return rig.collectionPages().size() == 2; }));
  EXPECT_EQ(rig.collectionPages(), (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(Player::player->Metal(), 2 * CampaignScript::kMetal);
}

TEST(CampaignEndToEnd, TheFrontierStarPassedFromTheHubToTheCollection) {
  CampaignWireRig rig;
  ASSERT_TRUE(rig.wire.connected);
  ASSERT_NO_FATAL_FAILURE(enterFromTheHub(rig));
  ASSERT_NO_FATAL_FAILURE(chooseTheNormalRegion(rig));
  ASSERT_NO_FATAL_FAILURE(attackTheFrontierStar(rig));
  ASSERT_NO_FATAL_FAILURE(leaveTheBattle(rig));
}

}  // namespace campaign_end_to_end
