/*
 * Checks when SoundKit plays an effect, which copy it remembers per id, and where a copy goes once
 * its clip has ended. Sounds are rented through ResourcesLoader, so the battle flag decides
 * between destroying and pooling an expired copy. Clip ends are reached by advancing the harness
 * clock.
 */
#include "ui/services/sound/SoundKit.h"

#include <gtest/gtest.h>

#include "tests/ui/services/SoundFixture.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using plat::GameObject;
using plat::Ref;

class SoundKitTest : public uisvc_testing::SoundTest {
 protected:
  SoundKitTest() {
    book.addPackaged("SE_Button");  // a clip of 1 s, its copy destroyed at the clip's end
    // Has an audio source but no AudioAdapter, so renting it succeeds and playing it must still
    // give null.
    book.add("SE_Silent").component("ClipSource");
    book.install(loaderHooks());
  }
  ResourcesLoader::Hooks loaderHooks() {
    ResourcesLoader::Hooks hooks;
    hooks.inBattleScene = [this] { return inBattle; };
    return hooks;
  }
  bool inBattle = false;
};

TEST_F(SoundKitTest, PlayNeedsTheEffectSwitchAnIdAndAnAdapter) {
  struct Case {
    bool fxOn;
    const char* id;
    bool plays;
  };
  for (const Case& c : {Case{false, "SE_Button", false}, Case{true, "SE_Button", true}, Case{true, "", false},
                        Case{true, "SE_Silent", false}, Case{true, "SE_Missing", false}}) {
    // Both forms of playSound run for each case. They must agree, although one gives the adapter
    // and the other the object.
    GameComponent::m_isFXSoundOpen = c.fxOn;
    Ref<AudioAdapter> adapter = SoundKit::playSound(c.id);
    Ref<GameObject> placed = SoundKit::playSound(plat::Vector3{1, 2, 3}, c.id);
    EXPECT_EQ(static_cast<bool>(adapter), c.plays) << c.id << " fx " << c.fxOn;
    EXPECT_EQ(static_cast<bool>(placed), c.plays) << c.id << " fx " << c.fxOn;
    if (c.plays) {
      EXPECT_EQ(adapter->mName, c.id);
      // The positional play came second, so the remembered copy is the placed one and not the
      // first adapter.
      EXPECT_EQ(SoundKit::latest(c.id), placed->GetComponent<AudioAdapter>());
      EXPECT_EQ(placed->transform().position(), (plat::Vector3{1, 2, 3}));
      EXPECT_TRUE(placed->GetComponent<plat::audio::AudioSource>()->isPlaying());
    } else if (!c.fxOn) {
      EXPECT_EQ(ResourcesLoader::templateId(c.id), 0u) << "nothing is rented while effects are off";
    }
  }
}

TEST_F(SoundKitTest, LatestCopyIsKeptAndTheFirstExpiryForgetsIt) {
  Ref<AudioAdapter> first = SoundKit::playSound("SE_Button");
  h.advance(0.5f);
  Ref<AudioAdapter> second = SoundKit::playSound("SE_Button");
  EXPECT_EQ(SoundKit::latest("SE_Button"), second.get());

  // At 1.1 s the first copy has passed its 1 s clip, while the second is only 0.6 s old. The entry
  // is kept per id, so the first expiry clears it even though it pointed to the second copy.
  h.advance(0.6f);
  EXPECT_FALSE(first) << "the first copy expires after its clip";
  EXPECT_TRUE(second);
  EXPECT_EQ(SoundKit::latest("SE_Button"), nullptr);
  SoundKit::StopSound("SE_Button");
  h.frames(1);
  EXPECT_TRUE(second) << "StopSound of a forgotten id stops nothing";

  SoundKit::playSound("SE_Button");
  Ref<AudioAdapter> third(SoundKit::latest("SE_Button"));
  SoundKit::StopSound("SE_Button");
  h.frames(1);
  EXPECT_FALSE(third);
}

TEST_F(SoundKitTest, ExpiredCopyIsDestroyedOutsideBattlesAndPooledInside) {
  Ref<AudioAdapter> outside = SoundKit::playSound("SE_Button");
  h.advance(1.1f);
  EXPECT_FALSE(outside);

  inBattle = true;
  // The adapter has its own battle hook, separate from the loader's. Both must say battle for the
  // expired copy to be pooled.
  AudioAdapter::SetHooks({[this] { return inBattle; }, {}});
  Ref<AudioAdapter> inside = SoundKit::playSound("SE_Button");
  h.advance(1.1f);
  ASSERT_TRUE(inside);
  // Pooled by a battle return, the object stays active at the park position, so only the disabled
  // adapter marks it as finished.
  EXPECT_FALSE(inside->enabled());
  EXPECT_EQ(inside->gameObject().transform().position(), kBattleParkPosition);
  EXPECT_EQ(ResourcesLoader::idleCount("SE_Button"), 1u);

  // The positional play takes the pooled copy, enables it and plays its clip again.
  Ref<GameObject> again = SoundKit::playSound(plat::Vector3{0, 1, 0}, "SE_Button");
  ASSERT_EQ(again.get(), &inside->gameObject());
  EXPECT_TRUE(inside->enabled());
  EXPECT_TRUE(again->GetComponent<plat::audio::AudioSource>()->isPlaying());
}

}  // namespace
