/*
 * Plays clips through AudioAdapter on the harness's simulated clock and checks the sound switches,
 * the fades and the edge cases around missing parts. A fade moves the volume in steps as time
 * advances, so each test advances the clock and then reads the source's volume. A finished
 * fade-out also deactivates the track's object. The sound switches are static and shared by all
 * adapters, and a test that depends on them sets them before it plays.
 */
#include "ui/services/sound/AudioAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/LogCapture.h"
#include "tests/ui/services/SoundFixture.h"

namespace {

using uisvc_testing::ClipSource;

class AudioAdapterTest : public uisvc_testing::SoundTest {
 protected:
  // The source is added before the adapter, because the adapter looks for its audioSrc as it is
  // added and warns when there is none. The 100 second clip outlasts every fade tested here.
  AudioAdapter& track(float fadeIn = 0.0f, float fadeOut = 0.0f) {
    plat::GameObject& object = h.engine().CreateObject("track");
    auto& source = object.AddComponent<ClipSource>();
    source.clip = std::make_shared<plat::audio::AudioClip>(plat::audio::AudioClip{"music", 100.0f});
    auto& adapter = object.AddComponent<AudioAdapter>();
    adapter.fadeInTime = fadeIn;
    adapter.fadeOutTime = fadeOut;
    return adapter;
  }
};

TEST_F(AudioAdapterTest, SoundClassesFollowTheirSwitches) {
  struct Case {
    std::int32_t soundType;
    bool fx;
    bool bg;
    bool plays;
  };
  // Class 1 obeys only the effects switch and class 2 only the music switch. Classes 0 and 7 play
  // even with both switched off.
  for (const Case& c : {Case{1, true, false, true}, Case{1, false, true, false}, Case{2, false, true, true},
                        Case{2, true, false, false}, Case{0, false, false, true}, Case{7, false, false, true}}) {
    GameComponent::m_isFXSoundOpen = c.fx;
    GameComponent::m_isBGSoundOpen = c.bg;
    AudioAdapter& adapter = track();
    adapter.playAudio(false, c.soundType);
    EXPECT_EQ(adapter.audioSrc->isPlaying(), c.plays) << "class " << c.soundType;
  }
}

TEST_F(AudioAdapterTest, FadesStepOnTheGameClock) {
  AudioAdapter& adapter = track(1.0f, 0.5f);
  adapter.playAudio(true, AudioAdapter::Type_BGSound);
  EXPECT_FLOAT_EQ(adapter.audioSrc->volume(), 0.3f) << "a fade-in starts at 0.2 and takes its first step at once";
  // A one second fade-in steps by 0.1 about every 0.1 s, so 0.35 s adds three steps to 0.3 and
  // gives 0.6.
  h.advance(0.35f);
  EXPECT_NEAR(adapter.audioSrc->volume(), 0.6f, 1e-4f);
  h.advance(1.0f);
  EXPECT_FLOAT_EQ(adapter.audioSrc->volume(), 1.0f);

  adapter.pauseAudio(true);
  // A fade-out of 0.5 s takes 0.2 per step. From full volume it is still running after 0.3 s and
  // silent before 0.6 s.
  EXPECT_FLOAT_EQ(adapter.fadeOutStep, 0.2f);
  h.advance(0.3f);
  EXPECT_TRUE(adapter.gameObject().activeSelf());
  h.advance(0.3f);
  EXPECT_FALSE(adapter.gameObject().activeSelf()) << "a faded-out track deactivates its object";
  EXPECT_LE(adapter.audioSrc->volume(), AudioAdapter::kSilence);
}

TEST_F(AudioAdapterTest, EveryFadeInEndsAtItsTargetWithinZeroToOne) {
  for (const float volume : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) {
    // The fades cover none at all, one as short as a frame and one of many steps; advancing a
    // second past the fade leaves room for a late last step.
    for (const float fadeIn : {0.0f, h.frameSeconds(), 3.0f}) {
      AudioAdapter& adapter = track(fadeIn);
      adapter.Volume = volume;
      adapter.audioSrc->Play();
      adapter.Start_fadeIn();
      h.advance(fadeIn + 1.0f);
      const float target = std::clamp(volume, 0.0f, 1.0f);
      EXPECT_FLOAT_EQ(adapter.audioSrc->volume(), target) << "volume " << volume << ", fade " << fadeIn;
      // A fade that has ended no longer moves the volume.
      adapter.audioSrc->setVolume(0.7f);
      // 0.7 is none of the targets, so a fade still running would pull the volume away from it.
      h.advance(1.0f);
      EXPECT_FLOAT_EQ(adapter.audioSrc->volume(), 0.7f) << "volume " << volume << ", fade " << fadeIn;
    }
  }
}

TEST_F(AudioAdapterTest, InactiveAdapterIgnoresPauseButStillStops) {
  plat::GameObject& speaker = h.engine().CreateObject("speaker");
  auto& source = speaker.AddComponent<ClipSource>();
  source.clip = std::make_shared<plat::audio::AudioClip>(plat::audio::AudioClip{"music", 100.0f});
  plat::GameObject& object = h.engine().CreateObject("track");
  // Deactivated before the adapter is added, so the source is bound by hand. It sits on a separate
  // active object and can play while the adapter's own object is inactive.
  object.SetActive(false);
  auto& adapter = object.AddComponent<AudioAdapter>();
  adapter.audioSrc = source;
  adapter.fadeOutTime = 1.0f;
  adapter.playAudio(false, 0);
  ASSERT_TRUE(source.isPlaying());
  adapter.pauseAudio(true);
  EXPECT_TRUE(adapter.audioSrc->isPlaying());
  // No time passes before the check, so the stop takes effect at once in spite of the fade it was
  // asked for.
  adapter.stopAudio(true);
  EXPECT_FALSE(adapter.audioSrc->isPlaying());
}

TEST_F(AudioAdapterTest, AdapterWithoutSourceWarnsAndClipLessCopyExpiresAtOnce) {
  // Capturing starts before the adapter is added, since the warning comes during AddComponent.
  testing_support::LogCapture log;
  plat::GameObject& bare = h.engine().CreateObject("bare");
  auto& adapter = bare.AddComponent<AudioAdapter>();
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no audioSrc bind"), 1);
  // Neither call has a source to work on; both must simply return.
  adapter.playAudio(true, 0);
  adapter.stopAudio(true);

  plat::GameObject& silent = h.engine().CreateObject("silent");
  silent.AddComponent<ClipSource>();
  auto& expiring = silent.AddComponent<AudioAdapter>();
  expiring.autoDestroy = true;
  // Turns empty once the object is destroyed, which with no clip to wait for happens within two
  // frames.
  plat::Ref<plat::GameObject> kept(silent);
  h.frames(2);
  EXPECT_FALSE(kept);
}

}  // namespace
