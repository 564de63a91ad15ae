#include "ui/services/sound/BGMManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/services/SoundFixture.h"

namespace {

using Tag = BGMManager::BgmTag;
using uisvc_testing::ClipSource;

class BGMManagerTest : public uisvc_testing::SoundTest {
 protected:
  BGMManagerTest() {
    plat::GameObject& root = h.engine().CreateObject("BGM");
    root.SetActive(false);
    manager = &root.AddComponent<BGMManager>();
    for (int tag = 1; tag <= 5; ++tag) {
      plat::GameObject& object =
          h.engine().CreateObject(std::string(BGMManager::TagName(static_cast<Tag>(tag))), &root);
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

  AudioAdapter& track(Tag tag) { return *manager->bgmMap.at(static_cast<std::int32_t>(tag)); }
  float volume(Tag tag) { return track(tag).audioSrc->volume(); }
  bool active(Tag tag) { return track(tag).gameObject().activeSelf(); }

  BGMManager* manager = nullptr;
};

TEST_F(BGMManagerTest, InitDeactivatesTracksAndNoneWithoutTrackDoesNothing) {
  ASSERT_EQ(BGMManager::Instance(), manager);
  for (int tag = 1; tag <= 5; ++tag) EXPECT_FALSE(active(static_cast<Tag>(tag)));
  manager->switchBGM(Tag::None);
  EXPECT_FALSE(manager->currentBgm);
}

TEST_F(BGMManagerTest, SwitchCrossFadesAndReturningRestartsTheFadeIn) {
  manager->switchBGM(Tag::mainBGM);
  EXPECT_TRUE(active(Tag::mainBGM));
  EXPECT_FLOAT_EQ(volume(Tag::mainBGM), 0.3f);
  h.advance(1.0f);
  EXPECT_FLOAT_EQ(volume(Tag::mainBGM), 1.0f);

  // The same track again dips to 0.2 and fades in anew.
  manager->switchBGM(Tag::mainBGM);
  EXPECT_FLOAT_EQ(volume(Tag::mainBGM), 0.3f);
  h.advance(1.0f);

  manager->switchBGM(Tag::battleBGM);
  EXPECT_EQ(manager->currentBgm.get(), &track(Tag::battleBGM));
  h.advance(1.1f);
  EXPECT_FALSE(active(Tag::mainBGM)) << "the old track is deactivated once silent";
  EXPECT_FLOAT_EQ(volume(Tag::battleBGM), 1.0f);

  manager->switchBGM(Tag::mainBGM);
  EXPECT_TRUE(active(Tag::mainBGM));
  EXPECT_TRUE(track(Tag::mainBGM).audioSrc->isPlaying());
  EXPECT_FLOAT_EQ(volume(Tag::mainBGM), 0.3f);

  manager->switchBGM(Tag::None);
  h.advance(1.1f);
  EXPECT_FALSE(active(Tag::mainBGM));
  EXPECT_EQ(manager->currentBgm.get(), &track(Tag::mainBGM)) << "None pauses but keeps the track";
}

TEST_F(BGMManagerTest, MusicSwitchStopsAndRestartsTheMainTrackAndIsStored) {
  manager->switchBGM(Tag::battleBGM);
  h.advance(1.0f);
  GameComponent::IsBGSoundOpen(false);
  EXPECT_FALSE(manager->currentBgm);
  EXPECT_EQ(prefs->GetInt(GameComponent::kBgSoundKey, -1), 0);
  h.advance(1.1f);
  EXPECT_FALSE(active(Tag::battleBGM));

  manager->switchBGM(Tag::slgBGM);
  EXPECT_FALSE(track(Tag::slgBGM).audioSrc->isPlaying()) << "music stays silent while switched off";

  GameComponent::IsBGSoundOpen(true);
  EXPECT_EQ(prefs->GetInt(GameComponent::kBgSoundKey, -1), 1);
  EXPECT_EQ(manager->currentBgm.get(), &track(Tag::mainBGM));
  EXPECT_TRUE(track(Tag::mainBGM).audioSrc->isPlaying());

  GameComponent::IsFXSoundOpen(false);
  EXPECT_EQ(prefs->GetInt(GameComponent::kFxSoundKey, -1), 0);
  EXPECT_FALSE(SoundKit::playSound("SE_Button"));
}

}  // namespace
