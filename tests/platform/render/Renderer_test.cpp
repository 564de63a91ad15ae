/*
 * Checks materials, renderers, lines and particle systems through the components of a harness
 * engine. A renderer hands out a shared material until its own is asked for, and from then on the
 * instance stands in the shared one's place; offsets, tilings and colours follow that split.
 * Bounds are derived from the object's pose when read, and lines guard their point count and
 * indexes. Particle systems advance with the harness's frames and pass stop and clear on to their
 * children.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <span>

#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::Vector3;

TEST(MaterialTest, InstancesAreNamedOnceAndBaseNamesStripTheSuffix) {
  testing_support::Harness h;
  auto hull = std::make_shared<plat::Material>("hull", "Standard");
  hull->SetColor("_Color", plat::Color::white);
  plat::GameObject& first = h.engine().CreateObject("A");
  plat::GameObject& second = h.engine().CreateObject("B");
  auto& a = first.AddComponent<plat::Renderer>();
  auto& b = second.AddComponent<plat::Renderer>();
  a.setSharedMaterial(hull);
  b.setSharedMaterial(hull);

  // The first read of material() makes an instance of hull and puts it in the renderer's slot,
  // which is why sharedMaterial() then returns the instance too. The other renderer still holds
  // hull itself.
  std::shared_ptr<plat::Material> own = a.material();
  EXPECT_EQ(own->name, "hull (Instance)");
  EXPECT_EQ(own->baseName(), "hull");
  EXPECT_EQ(a.material(), own) << "read again, the same instance";
  EXPECT_EQ(a.sharedMaterial(), own);
  own->setColor(plat::Color::red);
  EXPECT_EQ(*hull->color(), plat::Color::white) << "the shared material is untouched";
  EXPECT_EQ(b.sharedMaterial(), hull);

  auto glass = std::make_shared<plat::Material>("glass");
  // Assigning fills the slots without making instances, and materials() gives back the assigned
  // one under its plain name.
  b.setMaterials({glass});
  EXPECT_EQ(b.materials().front()->name, "glass") << "an assigned material keeps its name";

  // A copy shares its original's material until it asks for its own.
  plat::GameObject& copy = h.engine().Instantiate(first);
  auto& c = *copy.GetComponent<plat::Renderer>();
  EXPECT_EQ(c.sharedMaterial(), own);
  // The copy's material was already an instance, so instancing it again adds a second suffix.
  // baseName() strips all of them, not just the last.
  EXPECT_EQ(c.material()->name, "hull (Instance) (Instance)");
  EXPECT_EQ(c.material()->baseName(), "hull");

  testing_support::LogCapture log;
  plat::MaterialLibrary::Add(hull);
  EXPECT_EQ(plat::MaterialLibrary::Load("hull"), hull);
  // An unknown name gives null and one warning that holds the name; callers must check the result.
  EXPECT_EQ(plat::MaterialLibrary::Load("missing"), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "missing"), 1);
  // The library is static and would otherwise keep hull for the tests that follow.
  plat::MaterialLibrary::Clear();
}

TEST(MaterialTest, PropertiesAndKeywords) {
  plat::Material m("fx");
  EXPECT_FALSE(m.HasProperty("_Glow"));
  m.SetFloat("_Glow", 2.0f);
  m.SetTexture("_MainTex", "spark");
  m.SetVector("_Offset", {1, 2, 3, 4});
  EXPECT_TRUE(m.HasProperty("_Glow"));
  EXPECT_EQ(*m.GetFloat("_Glow"), 2.0f);
  // A property is read back only as the kind it was set as: a float asked for as a colour gives no
  // value, not a converted one.
  EXPECT_FALSE(m.GetColor("_Glow").has_value()) << "a property of another kind";
  EXPECT_EQ(*m.GetTexture("_MainTex"), "spark");
  EXPECT_EQ(m.GetVector("_Offset")->w, 4.0f);
  m.EnableKeyword("_EMISSION");
  EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
  m.DisableKeyword("_EMISSION");
  // Disabling a keyword that was never enabled does nothing and is allowed.
  m.DisableKeyword("_NEVER_SET");
  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
}

TEST(MaterialTest, TextureOffsetsAreSharedStateUntilAnInstance) {
  auto shared = std::make_shared<plat::Material>("water");
  EXPECT_EQ(shared->GetTextureOffset("_MainTex").x, 0.0f);
  shared->SetTextureOffset("_MainTex", {0.25f, -1.0f});
  // Instance() copies the offsets at this moment. The later write to the shared material gives it
  // x = 0.5, while the instance stays at 0.25.
  auto instance = shared->Instance();
  shared->SetTextureOffset("_MainTex", {0.5f, 0.0f});
  EXPECT_EQ(instance->GetTextureOffset("_MainTex").x, 0.25f) << "an instance keeps the offset it was made with";
  EXPECT_EQ(shared->GetTextureOffset("_MainTex").y, 0.0f);
  EXPECT_EQ(shared->GetTextureOffset("_BumpMap").x, 0.0f);
}

TEST(MaterialTest, TextureTilingIsOneUntilSetAndKeptApartFromTheOffset) {
  auto shared = std::make_shared<plat::Material>("board");
  // An unset tiling reads as (1, 1), where an unset offset reads as (0, 0); a zero tiling would
  // collapse the texture to one point.
  EXPECT_TRUE(shared->GetTextureScale("_MainTex").Equals({1.0f, 1.0f}));
  shared->SetTextureScale("_MainTex", {12.0f, 7.0f});
  auto instance = shared->Instance();
  shared->SetTextureScale("_MainTex", {3.0f, 4.0f});
  EXPECT_TRUE(instance->GetTextureScale("_MainTex").Equals({12.0f, 7.0f})) << "an instance keeps the tiling it was made with";
  EXPECT_TRUE(shared->GetTextureScale("_MainTex").Equals({3.0f, 4.0f}));
  EXPECT_TRUE(shared->GetTextureOffset("_MainTex").Equals({0.0f, 0.0f})) << "tiling is not the offset";
  EXPECT_TRUE(shared->GetTextureScale("_BumpMap").Equals({1.0f, 1.0f}));
}

TEST(RendererTest, WorldBoundsFollowTheRotatedScaledPose) {
  testing_support::Harness h;
  plat::GameObject& object = h.engine().CreateObject("Box");
  auto& renderer = object.AddComponent<plat::Renderer>();
  renderer.localBounds = plat::Bounds({1, 0, 0}, {2, 4, 6});
  object.transform().setPosition({10, 0, 0});
  object.transform().setEulerAngles({0, 90, 0});
  object.transform().setLocalScale({2, 2, 2});
  // The local centre (1, 0, 0) scales to 2 and turns onto -z; x and z sizes swap.
  const plat::Bounds world = renderer.bounds();
  EXPECT_NEAR(world.center.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.center.z, -2.0f, 1e-5f);
  // Local sizes (2, 4, 6) double to (4, 8, 12), and the quarter turn about y lays the 12 along x
  // and the 4 along z. Height is not affected.
  EXPECT_NEAR(world.size().x, 12.0f, 1e-4f);
  EXPECT_NEAR(world.size().y, 8.0f, 1e-4f);
  EXPECT_NEAR(world.size().z, 4.0f, 1e-4f);
  object.transform().setEulerAngles({0, 45, 0});
  // The bounds stay aligned to the world axes, so a turned box needs a larger one. At 45 degrees
  // both horizontal sizes count by cos 45: (2 + 6) * 2 * 0.7071 = 11.31.
  EXPECT_NEAR(renderer.bounds().size().x, (2.0f + 6.0f) * 2.0f * 0.70710678f, 1e-4f);
}

TEST(LineRendererTest, ANewLineHasTwoPointsAndPositionsOutsideTheCountWarn) {
  testing_support::Harness h;
  auto& line = h.engine().CreateObject("Line").AddComponent<plat::LineRenderer>();
  testing_support::LogCapture log;
  // A new line has its two ends, as a target line's first points are set.
  EXPECT_EQ(line.positionCount(), 2);
  line.SetPosition(0, {0, 0, 1});
  line.SetPosition(1, {1, 2, 3});
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
  // With two points, 2 is the first index past the end. Writes outside the count warn and are
  // dropped; they never grow the line.
  line.SetPosition(2, {9, 9, 9});
  line.SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 2);
  EXPECT_EQ(line.GetPosition(1), (Vector3{1, 2, 3}));
  // A read outside the count gives the origin, so a caller can't tell it from a real point there.
  EXPECT_EQ(line.GetPosition(5), Vector3::zero);
  // A negative count is taken as zero and empties the line.
  line.setPositionCount(-3);
  EXPECT_EQ(line.positionCount(), 0);
}

TEST(LineRendererTest, WrittenPositionsResizeAsTheCountAndKeepTheirStorage) {
  testing_support::Harness h;
  auto& line = h.engine().CreateObject("Line").AddComponent<plat::LineRenderer>();
  std::span<Vector3> points = line.WritePositions(3);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[2], Vector3::zero) << "new points at the origin";
  points[2] = {1, 2, 3};
  EXPECT_TRUE(line.GetPosition(2).Equals({1, 2, 3}));
  // Compared by address: a line rewritten with the same count keeps its buffer, so it need not
  // allocate each time.
  const Vector3* storage = line.positions().data();
  EXPECT_EQ(line.WritePositions(3).data(), storage) << "a rewrite of the same count keeps its storage";
  EXPECT_TRUE(line.WritePositions(-1).empty());
  EXPECT_EQ(line.positionCount(), 0);
}

TEST(ParticleSystemTest, OneShotEndsAfterDurationAndLifetimeAndChildrenFollow) {
  testing_support::Harness h(0.1f);
  plat::GameObject& root = h.engine().CreateObject("Burst");
  auto& burst = root.AddComponent<plat::ParticleSystem>();
  burst.loop = false;
  burst.duration = 1.0f;
  burst.startLifetime = 0.5f;
  plat::GameObject& child = h.engine().CreateObject("Sparks", &root);
  auto& sparks = child.AddComponent<plat::ParticleSystem>();
  EXPECT_TRUE(burst.isPlaying()) << "play on awake";
  h.frames(1);
  // About 1.3 s in: emission ended at 1.0 s, but a particle born just before that lives until 1.5
  // s. The next 0.4 s pass that point and the system ends by itself.
  h.advance(1.2f);
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_FALSE(burst.isEmitting()) << "past its duration, its particles still live";
  h.advance(0.4f);
  EXPECT_FALSE(burst.isPlaying());
  EXPECT_TRUE(sparks.isPlaying()) << "a looping one plays on";

  // The burst has already ended, yet Stop still reaches the child, which would loop on forever.
  // Clear goes down in the same way.
  burst.Stop();
  EXPECT_FALSE(sparks.isPlaying());
  burst.Clear();
  EXPECT_EQ(sparks.clearCount(), 1);
  // False keeps the call to this system alone, so the stopped child stays stopped; playing again
  // starts from time zero.
  burst.Play(false);
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_FALSE(sparks.isPlaying());
  EXPECT_EQ(burst.time(), 0.0f);
  root.SetActive(false);
  EXPECT_FALSE(burst.isPlaying()) << "leaving the hierarchy stops it";
  root.SetActive(true);
  EXPECT_TRUE(burst.isPlaying());
}

}  // namespace
