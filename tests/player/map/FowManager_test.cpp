#include "player/map/FowManager.h"

#include <gtest/gtest.h>

#include "platform/addons/Fog.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "tests/support/Harness.h"

namespace {

// The fog of a map scene with cell size 20, sized as the board sizes it.
struct FogStage {
  testing_support::Harness h;
  plat::addons::Fog* fog = nullptr;
  FowManager& fow;

  FogStage() : fow((FowManager::ResetForTests(), FowManager::Instance())) {
    fog = &h.engine().CreateObject("FogOfWar").AddComponent<plat::addons::Fog>();
    fow.InitFOWParam(20.0f, 29 * 30.0f, plat::Vector3::zero);
    fow.BootFow();
  }
  ~FogStage() { FowManager::ResetForTests(); }
};

TEST(SlgFog, OneCellAndWideRevealsHaveRadii30And50) {
  FogStage s;
  EXPECT_EQ(s.fog->size(), 870);
  const plat::Vector3 own{-290.0f, 0.0f, -290.0f};
  const plat::Vector3 radar{10.0f, 0.0f, 10.0f};
  s.fow.RevealGrid(own, false);
  s.fow.RevealGrid(radar, true);
  EXPECT_FLOAT_EQ(s.fow.RevealerAt(own)->innerRadius, 50.0f);
  EXPECT_FLOAT_EQ(s.fow.RevealerAt(own)->outerRadius, 50.0f);
  EXPECT_FLOAT_EQ(s.fow.RevealerAt(radar)->innerRadius, 30.0f);
  EXPECT_TRUE(s.fog->IsRevealed({10.0f, 0.0f, 39.0f}));
  EXPECT_FALSE(s.fog->IsRevealed({10.0f, 0.0f, 41.0f}));

  // The wide radii are taken once and kept.
  s.fow.gridLength = 40.0f;
  EXPECT_FLOAT_EQ(s.fow.revealRadius(), 50.0f);
  EXPECT_FLOAT_EQ(s.fow.oneCellRadius(), 60.0f);
}

// Again with the same size keeps the one revealer; with the other size it is replaced
// (a cell lit one-cell wide by a radar becomes wide once it is own).
TEST(SlgFog, ARevealerIsKeptForTheSameSizeAndReplacedForAnother) {
  FogStage s;
  const plat::Vector3 cell{30.0f, 0.0f, 50.0f};
  s.fow.RevealGrid(cell, true);
  auto first = s.fow.RevealerAt(cell);
  s.fow.RevealGrid(cell, true);
  EXPECT_EQ(s.fow.RevealerAt(cell), first);
  EXPECT_EQ(s.fog->revealers().size(), 1u);
  s.fow.RevealGrid(cell, false);
  EXPECT_NE(s.fow.RevealerAt(cell), first);
  EXPECT_FLOAT_EQ(s.fow.RevealerAt(cell)->innerRadius, 50.0f);
  ASSERT_EQ(s.fog->revealers().size(), 1u);
  EXPECT_EQ(s.fog->revealers()[0], s.fow.RevealerAt(cell));

  s.fow.HideGrid(cell);
  EXPECT_EQ(s.fow.revealerCount(), 0u);
  EXPECT_TRUE(s.fog->revealers().empty());
}

TEST(SlgFog, NothingIsKeptWhileTheFogIsNotRunning) {
  FogStage s;
  s.fow.RevealGrid({10.0f, 0.0f, 10.0f}, true);
  s.fow.ShutdowFow();
  EXPECT_FALSE(s.fow.IsActive());
  EXPECT_FALSE(s.fog->running());
  EXPECT_TRUE(s.fog->revealers().empty());
  s.fow.RevealGrid({30.0f, 0.0f, 10.0f}, true);
  EXPECT_EQ(s.fow.revealerCount(), 0u);
  s.fow.BootFow();
  s.fow.RevealGrid({30.0f, 0.0f, 10.0f}, true);
  s.fow.RevealGrid({plat::Mathf::Infinity, 0.0f, 10.0f}, true);
  EXPECT_EQ(s.fow.revealerCount(), 1u);
}

}  // namespace
