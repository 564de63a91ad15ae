/*
 * Drives the pointers that stand in for map marks and checks which pointer a mark gets, where it
 * is drawn and what a tap on it does. PointerRig puts a MarpPos over a map scene; a test stores
 * marks in the shared Slg model, calls Refresh to hand out pointers, then runs a frame so that
 * they are hidden or moved to the border by the camera's view. The order matters, because Refresh
 * reads the model and the frame works on what Refresh laid out. Two further tests run MarkEffect
 * and FollowUI on pointers of their own, without MarpPos.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/UiCamera.h"
#include "tests/support/MapViewStub.h"
#include "strategy/map/FollowUI.h"
#include "strategy/map/MarkEffect.h"
#include "strategy/map/MarpPos.h"
#include "tests/support/MapSceneRig.h"

namespace {

using testing_support::MapSceneRig;

// The map scene with the panel's eight pointers (each with its arrow as child 1)
// under a MarpPos.
class PointerRig : public MapSceneRig {
 public:
  PointerRig() : MapSceneRig(100, 100) {
    plat::GameObject& panel = h.engine().CreateObject("marpPos");
    for (int i = 0; i < 8; ++i) {
      plat::GameObject& pointer = h.engine().CreateObject("pointer" + std::to_string(i), &panel);
      // The icon is created before the arrow so that the arrow lands at child index 1.
      h.engine().CreateObject("icon", &pointer);
      h.engine().CreateObject("arrow", &pointer);
      pointers.mark.emplace_back(pointer);
    }
    // Cells held by "blue" count as the player's, which turns a normal mark on them into a defence
    // mark.
    Slg::instance().selfCorpsID = "blue";
  }

  // The index in `mark` of each shown mark's pointer.
  std::vector<std::size_t> pointerIndices() {
    // The result follows the order of Pos, not of the pointers, and an index comes twice when two
    // marks share a pointer.
    std::vector<std::size_t> indices;
    for (const MarpPos::Info& info : pointers.Pos) {
      for (std::size_t i = 0; i < pointers.mark.size(); ++i) {
        if (pointers.mark[i] == info.mark) indices.push_back(i);
      }
    }
    return indices;
  }
  // A pointer's visibility is read from its local scale, not from its active flag; a scale of
  // exactly 1 counts as shown.
  bool shown(std::size_t pointer) { return pointers.mark[pointer]->transform().localScale().x == 1.0f; }

  // Initialised after the base class, which owns the engine, and before the constructor body,
  // which fills its mark list.
  MarpPos& pointers = h.engine().CreateObject("pointers").AddComponent<MarpPos>();
};

TEST(SlgMarkPointers, EachKindTakesItsPointersAndRepeatsItsLast) {
  PointerRig rig;
  MapSceneRig::holdCell(1, 1, "red");
  MapSceneRig::holdCell(2, 2, "red");
  MapSceneRig::holdCell(4, 4, "red");
  MapSceneRig::holdCell(5, 5, "blue");
  MapSceneRig::markCell(1, 1, SlgMark::MarkType::Normal);
  MapSceneRig::markCell(2, 2, SlgMark::MarkType::Normal);
  MapSceneRig::markCell(3, 3, SlgMark::MarkType::Normal);  // no cell record: an attack mark
  MapSceneRig::markCell(5, 5, SlgMark::MarkType::Normal);  // the player's cell: defence
  MapSceneRig::markCell(4, 4, SlgMark::MarkType::Normal);
  MapSceneRig::markCell(6, 6, SlgMark::MarkType::Fortress);
  MapSceneRig::markCell(7, 7, SlgMark::MarkType::Fortress);
  MapSceneRig::markCell(8, 8, SlgMark::MarkType::Fortress);
  rig.pointers.Refresh();

  // The list runs in marking order. Attack marks take 0, 1 and 2, and the fourth one, on cell 4,
  // 4, repeats 2; the defence mark takes 3; fortress marks take 6 and 7, and the third repeats 7.
  EXPECT_EQ(rig.pointerIndices(), (std::vector<std::size_t>{0, 1, 2, 3, 2, 6, 7, 7}));
  std::vector<bool> attack;
  for (const MarpPos::Info& info : rig.pointers.Pos) attack.push_back(info.isAtk);
  // Fortress marks are not attack marks, although their cells have no record either.
  EXPECT_EQ(attack, (std::vector<bool>{true, true, true, false, true, false, false, false}));
  for (std::size_t i : {0u, 1u, 2u, 3u, 6u, 7u}) EXPECT_TRUE(rig.shown(i)) << i;
  // With a single defence mark and three fortress marks, pointers 4 and 5 have no mark to show and
  // stay hidden.
  for (std::size_t i : {4u, 5u}) EXPECT_FALSE(rig.shown(i)) << i;
  const plat::Vector3 centre = rig.grid().GetCellCenter(1, 1);
  EXPECT_EQ(rig.pointers.Pos[0].targetPos, centre + MarpPos::kTargetOffset);

  // Emptying the model is followed by another Refresh, which must drop the old entries and hide
  // the pointers they used.
  Slg::instance().slgMark.clear();
  rig.pointers.Refresh();
  EXPECT_TRUE(rig.pointers.Pos.empty());
  for (std::size_t i = 0; i < 8; ++i) EXPECT_FALSE(rig.shown(i)) << "every pointer hidden again: " << i;
}

TEST(SlgMarkPointers, ConvertPlacesThePointOnTheInsetBorder) {
  struct Case {
    float angle;
    float x, y;
  };
  // The half sizes less the inset give the border: 1300 / 2 - 40 = 610 and 750 / 2 - 40 = 335. At
  // 45 degrees both coordinates grow alike, so the top edge is met first, at 335, 335.
  for (const Case& c : {Case{0, 610, 0}, Case{90, 0, 335}, Case{-90, 0, -335}, Case{180, -610, 0}, Case{45, 335, 335}}) {
    const plat::Vector2 p = MarpPos::convert(1300, 750, c.angle, 40);
    EXPECT_NEAR(p.x, c.x, 0.01f) << c.angle;
    EXPECT_NEAR(p.y, c.y, 0.01f) << c.angle;
  }
}

TEST(SlgMarkPointers, OnlyAMarkStrictlyInsideTheViewportHidesItsPointer) {
  struct Case {
    float x, y;
    bool inside;
  };
  // The bounds are exclusive: a coordinate of exactly 0 or 1 already counts as off screen.
  for (const Case& c : {Case{0.5f, 0.5f, true}, Case{0.0f, 0.5f, false}, Case{1.0f, 0.5f, false},
                        Case{0.5f, 0.0f, false}, Case{0.5f, 1.0f, false}, Case{1.2f, 0.5f, false}}) {
    EXPECT_EQ(MarpPos::OnScreen({c.x, c.y, 10.0f}), c.inside) << c.x << "," << c.y;
  }

  PointerRig rig;
  // A step of 400 down and 200 along z from the camera ends at a point in view, and the cell under
  // it carries the mark that must be on screen.
  const GridPostion looked = rig.grid().GetCell(rig.camera().transform().position() + plat::Vector3{0, -400, 200});
  MapSceneRig::markCell(looked.m_x, looked.m_y, SlgMark::MarkType::Normal);
  // The first fortress mark takes pointer 6, so the two marks can be told apart by index.
  MapSceneRig::markCell(99, 99, SlgMark::MarkType::Fortress);
  rig.pointers.Refresh();
  rig.h.frames(1);
  EXPECT_FALSE(rig.shown(0)) << "the mark under the camera is on screen";
  ASSERT_TRUE(rig.shown(6));
  const plat::Vector3 p = rig.pointers.mark[6]->transform().localPosition();
  // The same border as in the convert test, 610 by 335. One coordinate must lie on an edge and the
  // other within its range; the small slack lets a corner pass.
  const bool onVerticalEdge = std::abs(std::abs(p.x) - 610.0f) < 0.01f && std::abs(p.y) <= 335.01f;
  const bool onHorizontalEdge = std::abs(std::abs(p.y) - 335.0f) < 0.01f && std::abs(p.x) <= 610.01f;
  EXPECT_TRUE(onVerticalEdge || onHorizontalEdge) << p.x << "," << p.y;
}

// The pointers keep their projection while the view stays the same; every change of the
// view shows in the next frame.
TEST(SlgMarkPointers, APointerFollowsEachChangeOfTheView) {
  struct Case {
    const char* name;
    // Called with true it takes the mark out of view and with false it undoes exactly that, so
    // each case starts from the same view.
    void (*change)(plat::Camera& camera, bool away);
  };
  const Case cases[] = {
      {"camera moved",
       [](plat::Camera& camera, bool away) {
         plat::Transform& pose = camera.transform();
         pose.setLocalPosition(pose.localPosition() + plat::Vector3{away ? 5000.0f : -5000.0f, 0, 0});
       }},
      {"parent moved",
       [](plat::Camera& camera, bool away) {
         plat::Transform* parent = camera.transform().parent();
         // A failed assertion leaves only this lambda, not the test; the macro also needs a
         // function that returns void.
         ASSERT_NE(parent, nullptr);
         parent->setLocalPosition(parent->localPosition() + plat::Vector3{0, 0, away ? 5000.0f : -5000.0f});
       }},
      {"lens narrowed", [](plat::Camera& camera, bool away) { camera.fieldOfView = away ? 0.01f : 60.0f; }},
  };
  PointerRig rig;
  // Held still: the touch camera would pull a moved camera back over the board.
  rig.camera().setEnabled(false);
  plat::Camera& camera = *rig.map.camera->GetComponent<plat::Camera>();
  // The lens case puts back 60 by value instead of undoing a step, so the camera has to start
  // there.
  ASSERT_EQ(camera.fieldOfView, 60.0f);
  const GridPostion looked = rig.grid().GetCell(rig.camera().transform().position() + plat::Vector3{0, -400, 200});
  MapSceneRig::markCell(looked.m_x, looked.m_y, SlgMark::MarkType::Normal);
  rig.pointers.Refresh();
  rig.h.frames(1);
  // The cases mean something only if the mark starts on screen with its pointer hidden.
  ASSERT_FALSE(rig.shown(0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(camera, true);
    rig.h.frames(1);
    EXPECT_TRUE(rig.shown(0)) << "off screen";
    c.change(camera, false);
    rig.h.frames(1);
    EXPECT_FALSE(rig.shown(0)) << "back on screen";
  }
}

TEST(SlgMarkPointers, AMarkEffectPinsItsPointerOnlyOutsideTheAnchors) {
  PointerRig rig;
  plat::ui::UiCamera* ui = plat::ui::UiCamera::cameras().front();
  plat::GameObject& pointer = rig.h.engine().CreateObject("pointer");
  plat::GameObject& tl = rig.h.engine().CreateObject("TL");
  plat::GameObject& br = rig.h.engine().CreateObject("BR");
  // The anchors span a square from -0.5 to 0.5 on both axes, with y growing upwards.
  tl.transform().setPosition({-0.5f, 0.5f, 0.0f});
  br.transform().setPosition({0.5f, -0.5f, 0.0f});
  plat::GameObject& markObject = rig.h.engine().CreateObject("mark");
  auto& effect = markObject.AddComponent<MarkEffect>();
  effect.uicamera = plat::Ref<plat::ui::UiCamera>(ui);
  effect.followUI = plat::Ref<plat::GameObject>(pointer);
  effect.TL_Anchor = plat::Ref<plat::GameObject>(tl);
  effect.BR_Anchor = plat::Ref<plat::GameObject>(br);

  // Straight below the camera's look: inside the anchors, no pointer.
  markObject.transform().setLocalPosition({0.0f, 0.0f, 30.0f});
  rig.h.frames(2);
  EXPECT_FALSE(effect.isActive);
  EXPECT_FALSE(pointer.activeSelf());

  // Far to the right: drawn in to 200 from the look, still outside; pinned to the right edge.
  markObject.transform().setLocalPosition({5000.0f, 0.0f, 30.0f});
  rig.h.frames(2);
  EXPECT_TRUE(effect.isActive);
  EXPECT_TRUE(pointer.activeSelf());
  // The pinned x is that of the bottom right anchor, 0.5.
  EXPECT_FLOAT_EQ(pointer.transform().position().x, 0.5f);
}

TEST(SlgMarkPointers, TappingAPointerMovesTheCameraToItsCell) {
  PointerRig rig;
  // Declared before the view stub, whose callback holds a reference to it, so it is destroyed
  // after the stub.
  std::vector<std::pair<int, int>> moves;
  testing_support::MapViewStub view;
  view.moveCameraToCell = [&moves](std::int32_t x, std::int32_t y) { moves.emplace_back(x, y); };
  plat::GameObject& pointer = rig.h.engine().CreateObject("pointer");
  auto& follow = pointer.AddComponent<FollowUI>();
  follow.baseX = 12;
  follow.baseY = 7;
  // A frame passes before the tap to give the new component its start.
  rig.h.frames(1);
  plat::ui::EventListener::Get(pointer).onClick(pointer);
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{12, 7}}));
  // The component is gone at once, with no frame in between, while the listener on the pointer
  // stays. The second tap must therefore still be callable and add no move.
  plat::DestroyImmediate(follow);
  plat::ui::EventListener::Get(pointer).onClick(pointer);
  EXPECT_EQ(moves.size(), 1u) << "the handler outlives its component harmlessly";
}

}  // namespace
