/*
 * Init builds a map from tag to track out of the scene's list; switchBGM looks tracks up there and
 * leaves playing and fading to AudioAdapter. currentBgm connects the calls: switchBGM sets it,
 * Play uses it and stopBGM clears it, so Play does nothing after a stop until the next switch.
 * Before Init no tag finds a track.
 */
#include "ui/services/sound/BGMManager.h"

#include <string>

#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/CloneMap.h"
#include "platform/log/Log.h"

namespace {

// Indexed by the enum's value, so the order must match BgmTag; the entries must also equal the
// track objects' names.
constexpr std::array<std::string_view, 7> kBgmTagNames{"None",      "starmapBGM", "mainBGM", "battleReadyBGM",
                                                   "battleBGM", "slgBGM",     "End"};

void activate(AudioAdapter& track) {
  if (!track.gameObject().activeInHierarchy()) track.gameObject().SetActive(true);
}

}  // namespace

std::string_view BGMManager::TagName(BgmTag tag) {
  // A negative value turns into a huge index here and gets the empty name.
  const auto index = static_cast<std::size_t>(tag);
  return index < kBgmTagNames.size() ? kBgmTagNames[index] : std::string_view{};
}

void BGMManager::Init() {
  bgmMap.clear();
  for (std::int32_t tag = 1; tag <= 5; ++tag) {
    // Tags start at 1 and the list at 0, so mainBGM (2) is bgms[1]. An empty slot is skipped
    // without shifting the others.
    const auto index = static_cast<std::size_t>(tag - 1);
    if (index >= bgms.size() || !bgms[index]) {
      plat::log::warning("music track " + std::string(TagName(static_cast<BgmTag>(tag))) + " is not set");
      continue;
    }
    bgmMap[tag] = bgms[index];
    bgms[index]->gameObject().SetActive(false);
  }
  SoundHooks& sound = processServices().sound;
  // The hooks capture nothing and ask for the instance on each call, so they hold no pointer to
  // this manager.
  sound.musicManagerExists = [] { return BGMManager::Instance() != nullptr; };
  sound.stopMusic = [] {
    if (BGMManager* music = BGMManager::Instance()) music->stopBGM();
  };
  sound.playMainTrack = [] {
    if (BGMManager* music = BGMManager::Instance()) music->switchBGM(BgmTag::mainBGM);
  };
}

void BGMManager::switchBGM(BgmTag tag) {
  AudioAdapter* current = currentBgm.get();
  if (tag == BgmTag::None) {
    if (current) current->pauseAudio(true);
    return;
  }
  auto it = bgmMap.find(static_cast<std::int32_t>(tag));
  AudioAdapter* next = it == bgmMap.end() ? nullptr : it->second.get();
  if (!next) {
    plat::log::warning("no music track for " + std::string(TagName(tag)));
    return;
  }
  if (!current) {
    currentBgm = next;
    activate(*next);
    next->playAudio(true, AudioAdapter::Type_BGSound);
    return;
  }
  if (current->gameObject().name() != TagName(tag)) {
    current->pauseAudio(true);
    currentBgm = next;
    // Must precede playAudio, since Init left the track inactive and a fade cannot start on an
    // inactive object.
    activate(*next);
  }
  currentBgm->playAudio(true, AudioAdapter::Type_BGSound);
}

void BGMManager::Play() {
  if (currentBgm && GameComponent::IsBGSoundOpen()) currentBgm->playAudio(true, AudioAdapter::Type_BGSound);
}

void BGMManager::stopBGM() {
  if (!currentBgm) return;
  currentBgm->pauseAudio(true);
  // The fade-out goes on regardless, as its routine belongs to the track.
  currentBgm = nullptr;
}

void BGMManager::RemapReferences(const plat::CloneMap& map) {
  for (auto& track : bgms) map.Remap(track);
}
