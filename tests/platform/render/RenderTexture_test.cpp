// Render targets as state: the pool hands back a target of the same description, counts
// what is rented, forgets the active target given back, refuses what it never rented;
// cameras draw into their target; reads are cut to the target; the log keeps its last
// entries only.
#include "platform/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::RenderTexture;
using testing_support::Harness;
using testing_support::LogCapture;

// The pool is state of the whole process, so it is reset both before and after a test: counts
// start from zero, and nothing rented here reaches the next test. Declare it first in a test, so
// that it is destroyed last, after the harness and its cameras.
struct PoolReset {
  PoolReset() { RenderTexture::ResetForTests(); }
  ~PoolReset() { RenderTexture::ResetForTests(); }
};

TEST(RenderTexture, ThePoolReusesTargetsOfTheSameDescriptionAndCountsWhatIsRented) {
  PoolReset reset;
  LogCapture log;
  auto a = RenderTexture::GetTemporary(64, 32, 24);
  auto b = RenderTexture::GetTemporary(64, 32, 24);
  EXPECT_NE(a, b);
  EXPECT_EQ(RenderTexture::temporaryCount(), 2u);
  // Made active before the release, so that the release has an active target to forget.
  RenderTexture::setActive(a);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::active(), nullptr) << "a target given back is no longer drawn into";
  EXPECT_EQ(RenderTexture::temporaryCount(), 1u);

  struct Case {
    const char* what;
    int width, height, depth;
    bool reused;
  };
  for (const Case& c : {Case{"other depth", 64, 32, 32, false}, Case{"other size", 32, 64, 24, false},
                        Case{"same", 64, 32, 24, true}}) {
    SCOPED_TRACE(c.what);
    auto t = RenderTexture::GetTemporary(c.width, c.height, c.depth);
    EXPECT_EQ(t == a, c.reused);
    RenderTexture::ReleaseTemporary(t);
  }
  // The four are a, b, the one with depth 32 and the 32x64 one. The "same" case makes none, since
  // a was back in the pool and is rented again.
  EXPECT_EQ(RenderTexture::madeCount(), 4u);

  // The loop's last case already gave a back, so this is a second return. The null passes without
  // a warning, which leaves two warnings for three calls, and b is still the one target rented.
  RenderTexture::ReleaseTemporary(a);
  RenderTexture::ReleaseTemporary(nullptr);
  RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(8, 8, 0, plat::RenderTextureFormat::ARGB32));
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 2) << "given back twice, never rented";
  EXPECT_EQ(RenderTexture::temporaryCount(), 1u);
  // Sizes below one are raised to one, for zero and negative values alike.
  auto tiny = RenderTexture::GetTemporary(0, -3);
  EXPECT_EQ(tiny->width, 1);
  EXPECT_EQ(tiny->height, 1);
}

TEST(RenderTexture, CamerasDrawIntoTheirTargetAndReadsAreCutToIt) {
  PoolReset reset;
  LogCapture log;
  Harness h;
  plat::Camera& camera = h.engine().CreateObject("Eye").AddComponent<plat::Camera>();
  auto target = RenderTexture::GetTemporary(100, 50, 24);
  auto out = RenderTexture::GetTemporary(100, 50, 24);
  // With no target texture set this draws to the screen, so the target has counted only one draw
  // after the second Render.
  camera.Render();
  camera.targetTexture = target;
  camera.Render();
  EXPECT_EQ(target->draws, 1);
  plat::Material combine("Combine");
  // Blit hands its source to the material as "_MainTex", by the name of the target.
  plat::Graphics::Blit(*target, *out, &combine);
  EXPECT_EQ(combine.GetTexture("_MainTex"), target->name);
  RenderTexture::setActive(out);
  plat::Graphics::Clear(true, true, plat::Color{0.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_EQ(out->draws, 0) << "a colour clear starts the target afresh";
  plat::Texture2D copy(200, 50, plat::TextureFormat::RGBA32, false);
  // The active target is 100 wide and 200 are asked for: the read is cut and warns once, and the
  // copy notes which target it read.
  copy.ReadPixels(200, 50);
  EXPECT_EQ(copy.readFrom, out->name);
  EXPECT_FALSE(copy.applied);
  copy.Apply();
  EXPECT_TRUE(copy.applied);
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 1) << "a read wider than the target";
  const auto calls = plat::RenderLog::calls();
  ASSERT_GE(calls.size(), 4u);
  // Entries 0 and 1 were logged before the first Render, so a new log entry during the set-up
  // would shift these indexes.
  EXPECT_EQ(calls[2], "render Eye -> screen");
  EXPECT_EQ(calls[3], "render Eye -> " + target->name);
  EXPECT_EQ(calls.back(), "apply");

  // Ten more renders than the log can hold, so it overflows whatever it held before.
  for (std::size_t i = 0; i < plat::RenderLog::kLogSize + 10; ++i) camera.Render();
  EXPECT_EQ(plat::RenderLog::calls().size(), plat::RenderLog::kLogSize) << "the last entries only";
}

}  // namespace
