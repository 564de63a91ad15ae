/*
 * Checks audio sources and volume fades against the harness clock in frames of 0.1 s. A source
 * counts as playing until game time has used up its clip, and a fade moves the source's volume in
 * steps as it is ticked.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/VolumeFade.h"
#include "platform/ui/UiRuntime.h"
#include "tests/support/Harness.h"

namespace {

using plat::audio::AudioClip;
using plat::audio::AudioSource;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::ui::UiRuntime::Install(h.engine()); }
  // The listener volume is static and would otherwise carry over into later tests.
  void TearDown() override { AudioSource::setListenerVolume(1.0f); }
  testing_support::Harness h{0.1f};
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOfGameTime) {
  auto& source = h.engine().CreateObject("SE_Tip_1").AddComponent<AudioSource>();
  source.clip = std::make_shared<AudioClip>(AudioClip{"tip", 0.5f});
  source.Play();
  h.advance(0.3f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.3f, 1e-4f);
  source.Pause();
  h.advance(1.0f);
  EXPECT_TRUE(source.isPaused());
  source.Play();
  // The paused second does not count: playback goes on from 0.3 s, and 0.3 + 0.25 passes the 0.5 s
  // length.
  h.advance(0.25f);
  EXPECT_FALSE(source.isPlaying()) << "resumed from 0.3 s and ran out";

  source.loop = true;
  source.Play();
  h.advance(1.2f);
  EXPECT_TRUE(source.isPlaying());
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying()) << "leaving the hierarchy stops it";
}

TEST_F(AudioSourceTest, VolumeMuteAndTheListener) {
  auto& source = h.engine().CreateObject("Music").AddComponent<AudioSource>();
  // Volume is clamped to 1, so the listener's 0.5 alone sets the audible level below.
  source.setVolume(1.7f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  AudioSource::setListenerVolume(0.5f);
  EXPECT_FLOAT_EQ(source.audibleVolume(), 0.5f);
  source.mute = true;
  EXPECT_FLOAT_EQ(source.audibleVolume(), 0.0f);
  source.Play();
  EXPECT_FALSE(source.isPlaying()) << "nothing to play without a clip";
}

TEST_F(AudioSourceTest, AFadeStepsAtItsIntervalUntilItReachesTheTarget) {
  auto& source = h.engine().CreateObject("mainBGM").AddComponent<AudioSource>();
  plat::audio::VolumeFade fade(source, 0.2f, 1.0f, 0.25f, 0.1f);
  std::vector<float> volumes;
  bool reached = false;
  while (!reached) {
    reached = fade.Tick(0.1f);
    volumes.push_back(source.volume());
  }
  // Each tick equals the interval and adds one step of 0.25 from 0.2. The fourth would give 1.2
  // and is held at the target, 1.0.
  EXPECT_EQ(volumes, (std::vector<float>{0.45f, 0.7f, 0.95f, 1.0f}));
  EXPECT_FALSE(fade.running());

  plat::audio::VolumeFade orphan(source, 1.0f, 0.0f, 0.5f, 0.1f);
  plat::Destroy(source.gameObject());
  // The frame lets the destruction take effect before the fade is ticked.
  h.frames(1);
  EXPECT_FALSE(orphan.Tick(0.1f));
  EXPECT_FALSE(orphan.running()) << "a source that is gone ends the fade";
}

}  // namespace
