/*
 * Checks the campaign star map as a live scene: what a star shows of its record, where the camera
 * starts, which star the edge marker picks, how labels and rings follow camera distance, and how a
 * path line grows. A typical test stores records through the rig, opens a campaign or calls
 * SetStar, and then reads the star components. Records go in before the map is bound; later
 * changes reach the bound stars through refreshFieldStars. The tests advance time or call the step
 * methods themselves, so distances and waits are exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gesture/PanCamera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Toggle.h"
#include "strategy/campaign/StarLink.h"
#include "tests/strategy/campaign/StarMapRig.h"

namespace {

using campaign_tests::StarMapRig;

class StarMapSceneTest : public ::testing::Test {
 protected:
  Player& player() { return *Player::player; }
  // Puts the star map camera at that distance straight above the star.
  void cameraAbove(StarBehaviour& star, float distance) {
    plat::PanCamera& camera = *StarMapBehaviour::starmapCamera;
    // The pan camera is switched off before its transform is set, so that its own movement doesn't
    // pull it away from the chosen distance while later frames run.
    camera.setEnabled(false);
    camera.transform().setPosition(star.transform().position() + plat::Vector3(0.0f, distance, 0.0f));
  }
  // Counts direct children only; the comparison gives 0 or 1, which is added to the sum.
  int linesOf(StarBehaviour& star) {
    int lines = 0;
    for (std::size_t i = 0; i < star.gameObject().childCount(); ++i) {
      lines += star.gameObject().GetChild(i)->GetComponent<plat::LineRenderer>() != nullptr;
    }
    return lines;
  }

  // The rig is built anew for each test with its fixture. Cases looped inside one test share it,
  // so they must clear the record maps themselves.
  StarMapRig rig;
};

TEST_F(StarMapSceneTest, BoundStarsShowTheirRecordAndFollowRefreshesWithOneLinePerLinkedStar) {
  rig.own(player().fieldStars, 101, 2);
  rig.open(PveType::LaiEn);
  StarBehaviour& first = rig.star(101);
  ASSERT_TRUE(first.inited);
  EXPECT_EQ(first.starName->text, "star_101");
  EXPECT_FLOAT_EQ(first.level->value(), 2.0f / 3.0f);
  EXPECT_FALSE(first.TagCanAttack->activeSelf()) << "a passed star shows no ring";
  EXPECT_FALSE(first.time->gameObject().activeSelf());
  StarBehaviour& second = rig.star(102);
  EXPECT_TRUE(second.TagCanAttack->activeSelf()) << "its previous star is held";
  EXPECT_EQ(linesOf(first), 1);

  // The second 3 covers a refresh that changes nothing. The count stays at one only if a refresh
  // finds the child line already there instead of adding another. The last score fills the bar: 3
  // / 3 = 1.
  for (std::int8_t score : {1, 3, 3}) player().refreshFieldStars(player().fieldStars, rig.own(player().fieldStars, 101, score));
  EXPECT_EQ(linesOf(first), 1) << "refreshes update the line in place";
  EXPECT_FLOAT_EQ(first.level->value(), 1.0f);
  plat::LineRenderer& line = *first.gameObject().FindChild("102")->GetComponent<plat::LineRenderer>();
  EXPECT_EQ(line.GetPosition(1), second.transform().position());
}

TEST_F(StarMapSceneTest, AStarNamedByNoNumberHasNoContextAndChoosingItTellsNone) {
  rig.open(PveType::LaiEn);
  plat::GameObject& odd = rig.h.engine().CreateObject("nebula", rig.map().stars1.get());
  StarBehaviour& star = odd.AddComponent<StarBehaviour>();
  EXPECT_FALSE(star.starContext());
  // Star 101 is made current first so that the info panel is really showing; otherwise the last
  // check would hold without selectStar doing anything.
  rig.model().CurrentStar(rig.star(101).starContext());
  ASSERT_TRUE(rig.model().ShowStarInfo());
  star.selectStar();
  EXPECT_FALSE(rig.model().ShowStarInfo()) << "no star: the info panel hides";
}

TEST_F(StarMapSceneTest, TheCameraStartsOnTheFrontierStarOfEachMap) {
  struct Case {
    PveType campaign;
    std::vector<std::int16_t> normal, elite;
    std::int16_t expected;
  };
  // In the third case neither 104, held without its previous star, nor 102, which has no record,
  // draws the camera away from 101. In the fourth, a record on the normal map has no say on the
  // elite one.
  const Case cases[] = {
      {PveType::LaiEn, {}, {}, 101},            // nothing owned: the first star
      {PveType::LaiEn, {101, 102}, {}, 102},    // the highest showsid that can be attacked
      {PveType::LaiEn, {101, 104}, {}, 101},    // 104's previous star is never held
      {PveType::SaiNa, {101}, {}, 201},         // no elite star: the first one
      {PveType::SaiNa, {}, {201, 202}, 202},
  };
  for (const Case& c : cases) {
    player().fieldStars.clear();
    player().fieldStars2.clear();
    for (std::int16_t sid : c.normal) rig.own(player().fieldStars, sid, 1);
    for (std::int16_t sid : c.elite) rig.own(player().fieldStars2, sid, 1);
    rig.campaign().CurPveType = c.campaign;
    rig.map().SetStar();
    const plat::Vector3 goal = rig.map().panCamera->goal();
    const plat::Vector3 at = rig.star(c.expected).transform().position();
    EXPECT_FLOAT_EQ(goal.x, at.x) << c.expected;
    EXPECT_FLOAT_EQ(goal.z, at.z) << c.expected;
    EXPECT_EQ(rig.map().Star1->activeSelf(), c.campaign == PveType::LaiEn);
    EXPECT_EQ(rig.map().Star2->activeSelf(), c.campaign == PveType::SaiNa);
  }
}

TEST_F(StarMapSceneTest, TheEdgeMarkerPointsAtARetakenStarBeforeAnOpenDefenceStar) {
  struct Case {
    PveType campaign;
    bool retaken;
    std::int16_t expected;
  };
  // Only the first element names Case: the list's element type is deduced from it and the other
  // braces convert to it. Star 103 has a record with score 0, so it is the open defence star that
  // wins once 102 isn't retaken.
  for (const Case& c : {Case{PveType::LaiEn, true, 102}, {PveType::LaiEn, false, 103}, {PveType::SaiNa, false, 201}}) {
    player().fieldStars.clear();
    rig.own(player().fieldStars, 101, 1);
    rig.own(player().fieldStars, 102, 1, c.retaken);
    rig.own(player().fieldStars, 103, 0);
    rig.campaign().CurPveType = c.campaign;
    rig.map().SetStar();
    StarBehaviour* marked = rig.map().GetStarMaskPos();
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->sid, c.expected);
  }
}

TEST_F(StarMapSceneTest, EachStarShowsItsLabelWhoseClickChoosesTheStar) {
  rig.open(PveType::LaiEn);
  for (const std::int16_t sid : {101, 102, 103, 104}) {
    StarBehaviour& star = rig.star(sid);
    ASSERT_TRUE(star.starButton) << sid;
    EXPECT_TRUE(star.starButton->gameObject().activeInHierarchy()) << "star " << sid << ": a label the player can tap";
  }
  rig.star(102).starButton->OnUiClick();
  EXPECT_EQ(StarBehaviour::currentSid, 102);
  EXPECT_TRUE(rig.model().ShowStarInfo()) << "the chosen star's info shows";
}

TEST_F(StarMapSceneTest, LabelsFadeWithDistanceUnlessChosen) {
  rig.open(PveType::LaiEn);
  StarBehaviour& star = rig.star(102);
  cameraAbove(star, 900.0f);
  star.refreshLabelStep();
  EXPECT_EQ(star.starName->fontSize, 18) << "800 or more away: 30 x 0.6";
  EXPECT_FLOAT_EQ(star.starName->alpha(), 0.6f);
  star.selectStar();
  // The distance is set again after the choice, so both readings are taken at 900 and only being
  // chosen can explain the size of 30.
  cameraAbove(star, 900.0f);
  star.refreshLabelStep();
  EXPECT_EQ(star.starName->fontSize, 30) << "the chosen star keeps its full size";
  EXPECT_EQ(StarBehaviour::currentSid, 102);
  EXPECT_EQ(battleSessionHooks().currentStarSid(), 102) << "the battle reads the chosen star";
}

TEST_F(StarMapSceneTest, TheLabelFadesOnlyWhileTheStarIsVisible) {
  rig.open(PveType::LaiEn);
  StarBehaviour& star = rig.star(102);
  plat::Renderer& renderer = *star.gameObject().GetComponent<plat::Renderer>();
  cameraAbove(star, 900.0f);
  renderer.forceVisibility(true);
  rig.advance(0.25f);
  EXPECT_EQ(star.starName->fontSize, 18);
  renderer.forceVisibility(false);
  // This short step runs with the renderer already invisible and the camera still at 900. Moving
  // the camera first could let a last visible update resize the label.
  rig.advance(0.05f);
  cameraAbove(star, 100.0f);
  rig.advance(0.25f);
  EXPECT_EQ(star.starName->fontSize, 18) << "an invisible star's label is left as it was";
  renderer.forceVisibility(true);
  rig.advance(0.25f);
  // 30 x 0.95 is 28.5, which the whole-number font size holds as 28.
  EXPECT_EQ(star.starName->fontSize, 28) << "100 away: 30 x 0.95";
}

TEST_F(StarMapSceneTest, TheRingScalesWithDistanceAndMoreOnTheEliteMap) {
  rig.open(PveType::LaiEn);
  StarBehaviour& normal = rig.star(101);
  ASSERT_TRUE(normal.TagCanAttack);
  cameraAbove(normal, 300.0f);
  normal.rotateCanAtkStep();
  EXPECT_FLOAT_EQ(normal.TagCanAttack->transform().localScale().x, 1.0f);
  rig.view->hide();
  rig.open(PveType::SaiNa);
  StarBehaviour& elite = rig.star(201);
  cameraAbove(elite, 2000.0f);
  elite.rotateCanAtkStep();
  EXPECT_NEAR(elite.TagCanAttack->transform().localScale().x, 3.667f, 1e-3f);
}

TEST_F(StarMapSceneTest, ADestroyedStarNoLongerHearsRefreshes) {
  rig.open(PveType::LaiEn);
  // The count is compared with itself less one, because the other stars listen to the same event.
  const std::size_t before = Messenger::ListenerCount(EGameEvent::E_fieldStarRefresh);
  rig.h.engine().DestroyImmediate(rig.star(103).gameObject());
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_fieldStarRefresh), before - 1);
  player().refreshFieldStars(player().fieldStars, rig.own(player().fieldStars, 103, 1));
}

TEST_F(StarMapSceneTest, SelectingAStarOffTheShownMapChoosesNothingAndTheRegionChoiceHidesBothMaps) {
  rig.open(PveType::LaiEn);
  rig.map().SelectStar(201);
  EXPECT_EQ(StarBehaviour::currentSid, 0);
  EXPECT_FALSE(rig.model().ShowStarInfo());
  ASSERT_TRUE(SelectStarMap_View::hideStarMapStars);
  SelectStarMap_View::hideStarMapStars();
  EXPECT_FALSE(rig.map().Star1->activeSelf());
  EXPECT_FALSE(rig.map().Star2->activeSelf());
}

TEST_F(StarMapSceneTest, APathLineGrowsAPointAtATimeFasterEachStep) {
  plat::Engine& e = rig.h.engine();
  plat::GameObject& path = e.CreateObject("path");
  // The object stays inactive while the points and the line are filled in, so the link starts with
  // its full list when it is activated.
  path.SetActive(false);
  StarLink& link = path.AddComponent<StarLink>();
  for (int i = 0; i < 6; ++i) {
    plat::GameObject& point = e.CreateObject("p" + std::to_string(i));
    point.transform().setPosition(plat::Vector3(static_cast<float>(i), 0.0f, 0.0f));
    link.stars.emplace_back(point);
  }
  link.line = path.AddComponent<plat::LineRenderer>();
  path.SetActive(true);
  // Waits 1, 0.8, 0.6, 0.4, 0.2: the counts a little after each point.
  std::vector<int> counts;
  // Points are due at 0, 1, 1.8, 2.4, 2.8 and 3 seconds. The readings fall at 0.1, 1.1, 1.9, 2.5,
  // 2.9 and 3.1, a tenth after each, so neither a late nor an early point passes unseen.
  for (float wait : {0.1f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f}) {
    rig.advance(wait);
    counts.push_back(link.line->positionCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(link.line->GetPosition(5), plat::Vector3(5.0f, 0.0f, 0.0f));
}

}  // namespace
