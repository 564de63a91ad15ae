/*
 * Checks two small sound components on objects built by hand: one puts a picked voice clip into
 * the audio source, the other starts and stops sound and particles according to its state field.
 */
#include <gtest/gtest.h>

#include "tests/ui/services/SoundFixture.h"
#include "ui/services/sound/PlayAud.h"
#include "ui/services/sound/VoiceAdapter.h"

namespace {

using uisvc_testing::ClipSource;

class VoiceAndPlayAudTest : public uisvc_testing::SoundTest {
 protected:
  // The pick function is static and would otherwise carry over into later tests.
  ~VoiceAndPlayAudTest() override { VoiceAdapter::SetPick({}); }
  std::shared_ptr<const plat::audio::AudioClip> clip(const char* name) {
    return std::make_shared<plat::audio::AudioClip>(plat::audio::AudioClip{name, 3.0f});
  }
};

TEST_F(VoiceAndPlayAudTest, VoicePicksOneOfItsClipsAndKeepsTheClipWithoutAny) {
  // Replaces the choice with a fixed one, the last clip: of two clips index 1 is taken, which is
  // "b".
  VoiceAdapter::SetPick([](std::size_t count) { return count - 1; });
  plat::GameObject& speaker = h.engine().CreateObject("Voice");
  auto& source = speaker.AddComponent<ClipSource>();
  source.clip = clip("old");
  speaker.AddComponent<AudioAdapter>();
  auto& voice = speaker.AddComponent<VoiceAdapter>();
  // With no voice clips to choose from, the source keeps the clip it had.
  voice.refreshVoice();
  EXPECT_EQ(source.clip->name, "old");
  voice.voiceClip = {clip("a"), clip("b")};
  h.frames(1);
  EXPECT_EQ(source.clip->name, "b");
  EXPECT_TRUE(source.isPlaying()) << "played as an effect on its first frame";
}

TEST_F(VoiceAndPlayAudTest, PlayAudStartsOnRequestAndStopsWhileStopped) {
  plat::GameObject& object = h.engine().CreateObject("Engine");
  auto& source = object.AddComponent<ClipSource>();
  source.clip = clip("hum");
  auto& particles = object.AddComponent<plat::ParticleSystem>();
  auto& play = object.AddComponent<PlayAud>();
  h.frames(1);
  EXPECT_FALSE(particles.isPlaying());
  // A request is consumed by the next frame, which starts both sound and particles and moves the
  // state on to kStarted.
  play.state = PlayAud::kStartRequested;
  h.frames(1);
  EXPECT_EQ(play.state, PlayAud::kStarted);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(particles.isPlaying());
  play.state = PlayAud::kStopped;
  h.frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(particles.isPlaying());
}

}  // namespace
