/*
 * Drives the star map screen from opening to hiding and checks what it shows and which requests it
 * sends. The rig opens the view with a campaign and optional arguments, a star id and a flag for
 * an automatic battle; the view's model then turns the current star into state text, reward rows
 * and commands. Requests are recorded rather than answered, so replies are broadcast by the tests
 * through Messenger. The recorder, the player's records and the battle state carry over between
 * steps, so tests reset them wherever a count or a refusal depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tools/PlayerValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gesture/PanCamera.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "strategy/campaign/StarMapMarpPos.h"
#include "tests/strategy/campaign/StarMapRig.h"
#include "tests/support/WidgetShown.h"

namespace {

using campaign_tests::StarMapRig;
using testing_support::widgetShown;

class StarMapScreenTest : public ::testing::Test {
 protected:
  Player& player() { return *Player::player; }
  StarMap_Model& model() { return rig.model(); }
  // Lists the recorded requests as main and sub id, in sending order, from the start of the test
  // or the last clear of the recorder.
  std::vector<std::pair<int, int>> requests() const {
    std::vector<std::pair<int, int>> ids;
    for (const auto& r : rig.sent.sent) ids.emplace_back(r.mainId, r.subId);
    return ids;
  }
  // Returns 0 when no star is current, so tests can compare one number without touching an empty
  // pointer.
  std::int16_t chosen() const {
    const auto& star = rig.view->model->CurrentStar();
    return star ? star->sid : std::int16_t{0};
  }

  StarMapRig rig;
};

TEST_F(StarMapScreenTest, ReopeningTheSameCampaignChoosesTheLastStarAnotherCampaignNone) {
  rig.open(PveType::LaiEn, {std::int16_t{102}});
  EXPECT_EQ(chosen(), 102);
  EXPECT_EQ(requests(), (std::vector<std::pair<int, int>>{{3049, 1}})) << "the normal map collects its output";
  rig.view->hide();
  EXPECT_EQ(rig.view->lastSid, 102);
  EXPECT_FALSE(model().ShowStarInfo());

  // No star is passed this time: 102 comes back from lastSid because the campaign is the same.
  // Opening the other campaign below resets lastSid to 0.
  rig.open(PveType::LaiEn);
  EXPECT_EQ(chosen(), 102);
  rig.view->hide();
  rig.open(PveType::SaiNa);
  EXPECT_EQ(chosen(), 0);
  EXPECT_EQ(rig.view->lastSid, 0);
  EXPECT_FALSE(model().ColonOutPutShow());
  rig.view->hide();

  // The earlier openings left their 3049 requests in the recorder, so it must be emptied before
  // the check that the elite map sends none.
  rig.sent.sent.clear();
  rig.open(PveType::LaiEn, {std::int16_t{202}});
  EXPECT_EQ(rig.campaign().CurPveType, PveType::SaiNa) << "the star's campaign wins";
  EXPECT_EQ(chosen(), 202);
  EXPECT_TRUE(requests().empty()) << "the elite map collects nothing";
}

TEST_F(StarMapScreenTest, MissionSixtyLeavesTheFirstOpeningWithoutAChoice) {
  (*player().Missions())[StarMap_View::kNoFirstChoiceMission] = nullptr;
  // The mission was entered with a null value, so its key alone is enough to hold back the choice.
  // The same argument works on the second opening, although the mission is still there.
  rig.open(PveType::LaiEn, {std::int16_t{101}});
  EXPECT_EQ(chosen(), 0);
  EXPECT_EQ(StarBehaviour::currentSid, 0);
  rig.view->hide();
  rig.open(PveType::LaiEn, {std::int16_t{101}});
  EXPECT_EQ(chosen(), 101) << "later openings choose at once";
}

TEST_F(StarMapScreenTest, AnAutomaticBattleStartsOnceWhenTheStarIsChosen) {
  rig.own(player().fieldStars, 101, 1);
  rig.open(PveType::LaiEn, {std::int16_t{102}, true});
  EXPECT_EQ(requests(), (std::vector<std::pair<int, int>>{{3049, 1}, {3006, 6}}));
  // The body is two bytes, 102 and then 0: the 16-bit sid with its low byte first.
  EXPECT_EQ(rig.sent.sent.back().body, (std::vector<std::uint8_t>{102, 0}));
  EXPECT_EQ(model().CurrentStarSid(), 102);
  EXPECT_EQ(PlayerValues::GetString("CurrentStarSid"), "102");
  // Ending the battle state removes the other reason for silence, a request that still waits.
  // Leaving for 101 and coming back to 102 then shows that the automatic start itself is used up.
  BattleManager::sceneState = BattleState::BATTLE_END;
  rig.map().SelectStar(101);
  rig.map().SelectStar(102);
  EXPECT_EQ(rig.sent.sent.size(), 2u) << "no second battle";
}

TEST_F(StarMapScreenTest, TheAttackCommandRefusesLockedAndCoolingStarsAndFightsDefenceStarsAsEvp) {
  rig.own(player().fieldStars, 101, 1);
  rig.own(player().fieldStars, 102, 1);
  rig.open(PveType::LaiEn);
  struct Case {
    std::int16_t star;
    bool cooling;
    std::string warning;
    int sub;
  };
  // A sub id of 0 means that no request may go out and a warning is expected instead. Star 103 is
  // the reverse: an empty warning and one request.
  const Case cases[] = {
      {104, false, "no_attack_field_star", 0},  // its previous star is never held
      {102, true, "no_attack_field_star2", 0},
      {103, false, "", 35},
  };
  for (const Case& c : cases) {
    rig.sent.sent.clear();
    // The state is reset for each case, because a battle request still waiting would silence the
    // next one whatever its star.
    BattleManager::sceneState = BattleState::BATTLE_END;
    auto star = rig.tables->fieldStarSample.getInstance(c.star);
    // The cooling star needs a record of its own to carry the event. Thirty seconds remain and no
    // time is advanced here, so it is still cooling when battle() runs.
    if (c.cooling) {
      star = rig.own(player().fieldStars, c.star, 1);
      star->refreshEvent = std::make_shared<StarRefreshTimeEvent>();
      star->refreshEvent->RemainTime(30.0f);
      TimeEventManager::Instance().addTimeEvent(star->refreshEvent);
    }
    model().CurrentStar(star);
    model().battle();
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning) << c.star;
    ASSERT_EQ(rig.sent.sent.size(), c.sub ? 1u : 0u) << c.star;
    if (c.sub) {
      EXPECT_EQ(rig.sent.sent[0].subId, c.sub);
    }
  }
  // The loop ends on 103, whose request is still pending and still in the recorder, so the count
  // of 1 is that old request.
  model().battle();
  EXPECT_EQ(rig.sent.sent.size(), 1u) << "nothing while a battle request waits";
}

TEST_F(StarMapScreenTest, TheAttackButtonAndStateLineFollowTheStarsKindAndPass) {
  rig.open(PveType::LaiEn);
  struct Case {
    std::int16_t star;
    std::int8_t score;
    bool attack, held;
    const char* state;
    std::size_t rows;
  };
  // A score of 0 stores no record at all, so it stands for a star never passed. Defence star 103
  // differs from the others: with a score of 3 it counts as held and can still be attacked.
  const Case cases[] = {
      {101, 0, true, false, "pve_level1\nCustoms_Clearance", 3},  // coin, then two first-pass props
      {101, 2, false, false, "pve_level1\nPlanetary_Output", 1},  // passed: the hourly prop
      {102, 1, false, false, "pve_level2\ncommand_fleet", 0},     // passed without hourly props
      {103, 0, true, false, "pve_def_level3\nCustoms_Clearance", 0},
      {103, 3, true, true, "pve_def_level3\ncommand_fleet", 0},
  };
  for (const Case& c : cases) {
    player().fieldStars.clear();
    if (c.score) rig.own(player().fieldStars, c.star, c.score);
    model().CurrentStar(rig.tables->fieldStarSample.getInstance(c.star));
    // The score is cast because a std::int8_t would be printed as a character.
    EXPECT_EQ(model().IsShowAttack(), c.attack) << c.star << "/" << int(c.score);
    EXPECT_EQ(model().IsDefPassed(), c.held) << c.star << "/" << int(c.score);
    EXPECT_EQ(model().StarState(), c.state);
    EXPECT_EQ(model().TranscriptInfoList.size(), c.rows) << c.star << "/" << int(c.score);
  }
  // The last case left only 103 on record, so 101 is not passed here and shows its one-time coin
  // amount. Once it has a record and is chosen again, the same property gives the hourly rate.
  model().CurrentStar(rig.tables->fieldStarSample.getInstance(101));
  EXPECT_TRUE(model().TranscriptInfoList.at(0)->IsUbProperty.get()) << "the coin row first";
  EXPECT_EQ(model().MetalCount(), "50");
  rig.own(player().fieldStars, 101, 1);
  model().CurrentStar(rig.tables->fieldStarSample.getInstance(101));
  EXPECT_EQ(model().MetalCount(), "10/h");
  EXPECT_EQ(model().TranscriptInfoList.at(0)->MateOutputSpeedProperty.get(), "1/h");
}

TEST_F(StarMapScreenTest, TheHourlyOutputPanelKeepsItsRowsInSortOrderAndResizesInPlace) {
  rig.open(PveType::LaiEn);
  rig.sent.sent.clear();
  model().ColonialOutput();
  EXPECT_EQ(requests(), (std::vector<std::pair<int, int>>{{3049, 2}}));
  Messenger::Broadcast(EGameEvent::GET_STARMAP_OUTPUT_RSP, std::int32_t{8}, std::int32_t{10},
                       std::map<std::int32_t, std::int32_t>{{301, 1}, {302, 2}, {303, 3}});
  EXPECT_TRUE(model().ShowOutputPanel());
  EXPECT_EQ(model().MetalOutputSpeed(), "10/h");
  auto speeds = [this] {
    std::vector<std::string> out;
    for (const auto& row : model().MaterialOutputList.items()) out.push_back(row->MateOutputSpeedProperty.get());
    return out;
  };
  EXPECT_EQ(speeds(), (std::vector<std::string>{"2/h", "3/h", "1/h"})) << "by sortid: 302, 303, 301";
  // Kept only to compare identity. The first row belonged to 302; after the shorter reply the same
  // object shows 301 with 5, and the two surplus rows are gone.
  const TranscriptInfo* first = model().MaterialOutputList.at(0).get();
  Messenger::Broadcast(EGameEvent::GET_STARMAP_OUTPUT_RSP, std::int32_t{8}, std::int32_t{10},
                       std::map<std::int32_t, std::int32_t>{{301, 5}});
  EXPECT_EQ(speeds(), (std::vector<std::string>{"5/h"}));
  EXPECT_EQ(model().MaterialOutputList.at(0).get(), first) << "updated in place";
  // The counts from the replies must stay in the panel's own rows; writing them to the shared
  // table would change the prop for its other readers.
  EXPECT_EQ(rig.tables->propsSample.get(301)->number(), 0) << "the table's rows keep their counts";
  model().ColonialOutput();
  EXPECT_FALSE(model().ShowOutputPanel());
  EXPECT_EQ(rig.sent.sent.size(), 1u) << "closing sends nothing";
}

TEST_F(StarMapScreenTest, EdgePointsLieFortyInsideTheReferenceScreen) {
  struct Case {
    float angle, x, y;
  };
  // With a margin of 40 the edges lie at 1300 / 2 - 40 = 610 and 750 / 2 - 40 = 335. At 300
  // degrees the ray leaves through the bottom, 30 degrees off the vertical, so x is 335 x tan 30,
  // about 193.4.
  const float bottomX = 335.0f * std::tan(30.0f * 3.14159265f / 180.0f);
  for (const Case& c : {Case{0, 610, 0}, {90, 0, 335}, {180, -610, 0}, {300, bottomX, -335}}) {
    const plat::Vector2 p = StarMapMarpPos::EdgePoint(1300.0f, 750.0f, c.angle, 40.0f);
    EXPECT_NEAR(p.x, c.x, 1e-3f) << c.angle;
    EXPECT_NEAR(p.y, c.y, 1e-3f) << c.angle;
  }
  EXPECT_NEAR(StarMapMarpPos::EdgePoint(1300.0f, 750.0f, -60.0f, 40.0f).x, bottomX, 1e-3f) << "negative angles wrap";
}

TEST_F(StarMapScreenTest, TheEdgeMarkerShowsHalfASecondAfterTheScreenAndUsesTheRetakenMark) {
  rig.own(player().fieldStars, 101, 1);
  rig.own(player().fieldStars, 102, 1, true);
  rig.campaign().CurPveType = PveType::LaiEn;
  // The view is shown directly, with the campaign set by hand, so that the marker can be read
  // before time is advanced. The step of 0.6 then passes the half second.
  rig.view->show({});
  StarMapMarpPos& marker = *rig.view->marpPos;
  EXPECT_FALSE(marker.gameObject().activeSelf());
  rig.advance(0.6f);
  EXPECT_TRUE(marker.gameObject().activeSelf());
  ASSERT_EQ(marker.Pos.size(), 1u);
  EXPECT_EQ(marker.Pos[0].mark.get(), marker.mark[1].get()) << "102 is re-occupied";
  EXPECT_EQ(marker.Pos[0].targetPos, rig.star(102).transform().position());
}

TEST_F(StarMapScreenTest, AnOnScreenStarHasNoMarkerAndOneAboveTheCameraSitsCentredOnTheTopEdge) {
  rig.open(PveType::LaiEn);
  plat::PanCamera& camera = *StarMapBehaviour::starmapCamera;
  camera.setEnabled(false);
  // With nothing owned the marker's target is 101. A target on screen hides its mark by a scale of
  // 0, so the scale is what has to be read here, not the active flag.
  camera.transform().setPosition(plat::Vector3(0.0f, 600.0f, 0.0f));
  StarMapMarpPos& marker = *rig.view->marpPos;
  marker.RefreshTarget();
  rig.frame();
  ASSERT_EQ(marker.Pos.size(), 1u) << "101, not yet the player's";
  EXPECT_EQ(marker.mark[0]->transform().localScale().x, 0.0f) << "straight below the camera: on screen";

  rig.star(101).transform().setPosition(plat::Vector3(0.0f, 0.0f, 5000.0f));
  // The target is taken again after the star has moved, and the frame then places the mark. Far
  // along z counts as up on the screen, at angle 90, so x stays at 0 and y lies on the top edge.
  marker.RefreshTarget();
  rig.frame();
  plat::GameObject& shown = *marker.mark[0];
  EXPECT_EQ(shown.transform().localScale().x, 1.0f);
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_NEAR(shown.transform().localPosition().x, 0.0f, 1e-2f);
  // The client's UI root frames the marker, not the 1300 x 750 design size.
  const plat::ui::UiRoot& root = *rig.ui.root().GetComponent<plat::ui::UiRoot>();
  EXPECT_EQ(marker.weight, root.manualWidth());
  EXPECT_EQ(marker.high, root.manualHeight());
  EXPECT_NEAR(shown.transform().localPosition().y, static_cast<float>(root.manualHeight()) / 2.0f - 40.0f, 1e-2f);
  // 90 - 180 is -90, which reads back as 270 because Euler angles are given from 0 to 360.
  EXPECT_NEAR(shown.GetChild(1)->transform().localEulerAngles().z, 270.0f, 1e-2f) << "angle 90 - 180";
}

TEST_F(StarMapScreenTest, HidingPutsTheSceneBackAndBackHonoursTheRegionGuide) {
  rig.open(PveType::LaiEn, {std::int16_t{101}});
  EXPECT_TRUE(rig.starmap->activeSelf());
  EXPECT_EQ(BattleManager::battleMode, BattleType::PVE);
  EXPECT_EQ(rig.sent.sent.size(), 1u);
  // Taken while the view is open, so the drop of one after hiding is the view's own listener.
  const std::size_t listening = Messenger::ListenerCount(EGameEvent::E_SelectStar);
  rig.view->hide();
  EXPECT_FALSE(rig.starmap->activeSelf());
  EXPECT_EQ(StarBehaviour::lastSelect(), nullptr);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_SelectStar), listening - 1);
  // A state other than BATTLE_END is set first, so that the check can tell whether back() changed
  // it.
  BattleManager::sceneState = BattleState::BATTLE_READY;
  rig.view->back();
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
}

}  // namespace

namespace {

TEST(StarMapPanel, TheBattleManagersCampaignSwitchOpensThePanelOnItsStar) {
  campaign_tests::StarMapRig rig;
  rig.startManager();
  // The campaign is deliberately the wrong one for 203: the switch must take it from the star,
  // which leaves SaiNa at the end. Here the panel comes from the manager, so the test looks the
  // view up there.
  rig.campaign().CurPveType = PveType::LaiEn;
  BattleManager::SwitchToPVE(BattleType::PVE, 203);
  rig.advance(0.6f);
  ASSERT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::StarMap);
  auto* view = rig.panelComponent<StarMap_View>(Corvane::UI::UiTag::StarMap);
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->model->CurrentStar());
  EXPECT_EQ(view->model->CurrentStar()->sid, 203);
  EXPECT_EQ(rig.campaign().CurPveType, PveType::SaiNa);
  EXPECT_EQ(view->model->StarName(), "star_203");
}

}  // namespace

// The reward and output rows as the package's panel draws them: the prop's icon on a frame
// of its quality's colour, the count before the pass or the rate after it, and the coin row
// with its coin and amount.
TEST_F(StarMapScreenTest, RewardRowsShowIconCountAndCoin) {
  rig.open(PveType::LaiEn);
  auto grid = [this](const char* path) {
    plat::GameObject* found = rig.view->gameObject().FindChild(path);
    return found ? found->GetComponent<plat::ui::ItemsSourceBinding>() : nullptr;
  };
  // A missing child or label gives a marker text instead of a null access, so a changed layout
  // fails as a readable mismatch. The icon helper does the same.
  auto text = [](plat::GameObject* row, const char* path) {
    plat::GameObject* child = row->FindChild(path);
    const auto* label = child ? child->GetComponent<plat::ui::Label>() : nullptr;
    return label ? label->text : std::string("<no label>");
  };
  auto iconOf = [](plat::GameObject* row) {
    plat::GameObject* icon = row->FindChild("Icon");
    const auto* sprite = icon ? icon->GetComponent<plat::ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string("<no icon>");
  };
  // Matches on red 0 and on blue within 0.01 of 0xe9 / 255, about 0.914; green is not looked at.
  auto framedInQuality = [](plat::GameObject* row) {
    const plat::Color c = row->GetComponent<plat::ui::Widget>()->color;
    return c.r == 0.0f && std::abs(c.b - 0xe9 / 255.0f) < 0.01f;
  };
  plat::ui::ItemsSourceBinding* awards = grid("Bottom/StarInfo/Transcript/Panel/AwardGrid");
  ASSERT_NE(awards, nullptr);

  model().CurrentStar(rig.tables->fieldStarSample.getInstance(101));  // coin 3, then 301:2, 302:5
  ASSERT_EQ(awards->rows().size(), 3u);
  plat::GameObject* coin = awards->row(0);
  EXPECT_TRUE(widgetShown(coin, "Coin"));
  EXPECT_EQ(text(coin, "Coin/Count"), "3");
  plat::GameObject* prop = awards->row(1);
  EXPECT_FALSE(widgetShown(prop, "Coin"));
  EXPECT_EQ(iconOf(prop), "IC_props_301");
  EXPECT_TRUE(framedInQuality(prop));
  EXPECT_TRUE(widgetShown(prop, "Count"));
  EXPECT_EQ(text(prop, "Count"), "2");
  EXPECT_FALSE(widgetShown(prop, "Speed"));

  rig.own(player().fieldStars, 101, 1);  // passed: the hourly 301:1
  model().CurrentStar(rig.tables->fieldStarSample.getInstance(101));
  // The rows are fetched again after the new choice, because the list has shrunk from three rows
  // to one and the earlier row pointers may no longer be valid.
  ASSERT_EQ(awards->rows().size(), 1u);
  plat::GameObject* hourly = awards->row(0);
  EXPECT_EQ(iconOf(hourly), "IC_props_301");
  EXPECT_FALSE(widgetShown(hourly, "Count"));
  EXPECT_TRUE(widgetShown(hourly, "Speed"));
  EXPECT_EQ(text(hourly, "Speed"), "1/h");

  plat::ui::ItemsSourceBinding* materials = grid("Bottom/OutputPanel/Materials");
  ASSERT_NE(materials, nullptr);
  // The reply alone fills the grid; ColonialOutput need not have been called.
  Messenger::Broadcast(EGameEvent::GET_STARMAP_OUTPUT_RSP, std::int32_t{8}, std::int32_t{10},
                       std::map<std::int32_t, std::int32_t>{{302, 4}});
  ASSERT_EQ(materials->rows().size(), 1u);
  EXPECT_EQ(iconOf(materials->row(0)), "IC_props_302");
  EXPECT_TRUE(framedInQuality(materials->row(0)));
  EXPECT_EQ(text(materials->row(0), "Speed"), "4/h");
}
