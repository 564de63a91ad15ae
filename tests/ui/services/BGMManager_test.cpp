/*
 * Runs the background music manager over five fading tracks and checks which one is current,
 * active and audible after each switch. Switching fades the old track out and the new one in, and
 * the old object is deactivated when silent. The stored music switch acts on the manager as well:
 * off drops the current track, on starts the main one. Every track fades over one second, so
 * advancing 1.1 s is enough to finish a fade-out.
 */
#include "ui/services/sound/BGMManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/services/SoundFixture.h"

namespace {

using BgmTag = BGMManager::BgmTag;
using uisvc_testing::ClipSource;

class BGMManagerTest : public uisvc_testing::SoundTest {
 protected:
  // The root stays inactive until all five tracks are in the list, so the manager finds them
  // complete when it is activated and sets itself up.
  BGMManagerTest() {
    plat::GameObject& root = h.engine().CreateObject("BGM");
    root.SetActive(false);
    manager = &root.AddComponent<BGMManager>();
    for (int tag = 1; tag <= 5; ++tag) {
      plat::GameObject& object =
          h.engine().CreateObject(std::string(BGMManager::TagName(static_cast<BgmTag>(tag))), &root);
      auto& source = object.AddComponent<ClipSource>();
      source.clip = std::make_shared<plat::audio::AudioClip>(plat::audio::AudioClip{"music", 120.0f});
      source.loop = true;
      auto& adapter = object.AddComponent<AudioAdapter>();
      adapter.fadeInTime = 1.0f;
      adapter.fadeOutTime = 1.0f;
      manager->bgms.emplace_back(adapter);
    }
    root.SetActive(true);
  }

  // Uses at(), which throws for a tag without a track, where operator[] would quietly insert an
  // empty entry.
  AudioAdapter& track(BgmTag tag) { return *manager->bgmMap.at(static_cast<std::int32_t>(tag)); }
  float volume(BgmTag tag) { return track(tag).audioSrc->volume(); }
  bool active(BgmTag tag) { return track(tag).gameObject().activeSelf(); }

  BGMManager* manager = nullptr;
};

TEST_F(BGMManagerTest, InitDeactivatesTracksAndNoneWithoutTrackDoesNothing) {
  ASSERT_EQ(BGMManager::Instance(), manager);
  for (int tag = 1; tag <= 5; ++tag) EXPECT_FALSE(active(static_cast<BgmTag>(tag)));
  // Nothing was playing before, so None has no track to pause and the current one stays empty.
  manager->switchBGM(BgmTag::None);
  EXPECT_FALSE(manager->currentBgm);
}

TEST_F(BGMManagerTest, SwitchCrossFadesAndReturningRestartsTheFadeIn) {
  manager->switchBGM(BgmTag::mainBGM);
  EXPECT_TRUE(active(BgmTag::mainBGM));
  // The fade-in starts at 0.2 and its first step of 0.1 is taken at once.
  EXPECT_FLOAT_EQ(volume(BgmTag::mainBGM), 0.3f);
  h.advance(1.0f);
  EXPECT_FLOAT_EQ(volume(BgmTag::mainBGM), 1.0f);

  // The same track again dips to 0.2 and fades in anew.
  manager->switchBGM(BgmTag::mainBGM);
  EXPECT_FLOAT_EQ(volume(BgmTag::mainBGM), 0.3f);
  h.advance(1.0f);

  manager->switchBGM(BgmTag::battleBGM);
  EXPECT_EQ(manager->currentBgm.get(), &track(BgmTag::battleBGM));
  h.advance(1.1f);
  EXPECT_FALSE(active(BgmTag::mainBGM)) << "the old track is deactivated once silent";
  EXPECT_FLOAT_EQ(volume(BgmTag::battleBGM), 1.0f);

  // The main track was deactivated by its fade-out, so coming back has to reactivate its object
  // and start playback again, not just raise the volume.
  manager->switchBGM(BgmTag::mainBGM);
  EXPECT_TRUE(active(BgmTag::mainBGM));
  EXPECT_TRUE(track(BgmTag::mainBGM).audioSrc->isPlaying());
  EXPECT_FLOAT_EQ(volume(BgmTag::mainBGM), 0.3f);

  manager->switchBGM(BgmTag::None);
  h.advance(1.1f);
  EXPECT_FALSE(active(BgmTag::mainBGM));
  EXPECT_EQ(manager->currentBgm.get(), &track(BgmTag::mainBGM)) << "None pauses but keeps the track";
}

TEST_F(BGMManagerTest, MusicSwitchStopsAndRestartsTheMainTrackAndIsStored) {
  manager->switchBGM(BgmTag::battleBGM);
  h.advance(1.0f);
  GameComponent::IsBGSoundOpen(false);
  EXPECT_FALSE(manager->currentBgm);
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(prefs->GetInt(GameComponent::kBgSoundKey, -1), 0);
  h.advance(1.1f);
  EXPECT_FALSE(active(BgmTag::battleBGM));

  // The switch is still off, so asking for a track must not make it audible.
  manager->switchBGM(BgmTag::slgBGM);
  EXPECT_FALSE(track(BgmTag::slgBGM).audioSrc->isPlaying()) << "music stays silent while switched off";

  GameComponent::IsBGSoundOpen(true);
  EXPECT_EQ(prefs->GetInt(GameComponent::kBgSoundKey, -1), 1);
  // Turning music on starts the main track, not the one asked for while it was off.
  EXPECT_EQ(manager->currentBgm.get(), &track(BgmTag::mainBGM));
  EXPECT_TRUE(track(BgmTag::mainBGM).audioSrc->isPlaying());

  GameComponent::IsFXSoundOpen(false);
  EXPECT_EQ(prefs->GetInt(GameComponent::kFxSoundKey, -1), 0);
  EXPECT_FALSE(SoundKit::playSound("SE_Button"));
}

}  // namespace
