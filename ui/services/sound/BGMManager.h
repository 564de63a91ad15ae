#pragma once
// BGMManager: the scene's five music tracks, switched by tag with a fade-out of the
// old track and a fade-in of the new one. Each track's object is named after its
// tag ("mainBGM"); switching compares the current track's name with the tag's.
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/core/Ref.h"
#include "ui/services/sound/AudioAdapter.h"

class BGMManager : public MonoSingleton<BGMManager> {
 public:
  enum class BgmTag : std::int32_t {
    None = 0,
    starmapBGM = 1,
    mainBGM = 2,
    battleReadyBGM = 3,
    battleBGM = 4,
    slgBGM = 5,
    End = 6,
  };
  static std::string_view TagName(BgmTag tag);

  // Set with the scene, in tag order: star map, main, battle ready, battle, strategic map.
  std::vector<plat::Ref<AudioAdapter>> bgms;
  std::map<std::int32_t, plat::Ref<AudioAdapter>> bgmMap;
  plat::Ref<AudioAdapter> currentBgm;

  // Maps the tags to the tracks and deactivates them; also lets the music switch of
  // the boot component reach this manager.
  void Init() override;
  void Release() override {}

  // None pauses the current track with a fade-out (it stays current). Another tag
  // fades the current track out when it is another one and fades the tag's track in,
  // so switching to the track already playing restarts its fade-in.
  void switchBGM(BgmTag tag);
  // Plays the current track with fade-in while the music switch is on.
  void Play();
  // Pauses the current track with a fade-out and forgets it.
  void stopBGM();

  void RemapReferences(const plat::CloneMap& map) override;
};
