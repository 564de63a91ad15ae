/*
 * Rents sound copies by id and remembers the latest adapter for each, so it can be found or
 * stopped later. Renting an id again replaces its entry while the older copy plays on, out of
 * StopSound's reach. An entry leaves the map when a copy expires or is stopped.
 */
#include "ui/services/sound/SoundKit.h"

#include "core/boot/GameComponent.h"
#include "platform/core/Engine.h"
#include "ui/services/ResourcesLoader.h"

std::map<std::string, plat::Ref<AudioAdapter>, std::less<>>& SoundKit::audios() {
  static std::map<std::string, plat::Ref<AudioAdapter>, std::less<>> map;
  return map;
}

// Only rents the copy; the caller has to start it, as the overload with a position does.
plat::Ref<AudioAdapter> SoundKit::playSound(std::string_view id) {
  if (!GameComponent::IsFXSoundOpen() || id.empty()) return nullptr;
  return GetAudio(id);
}

plat::Ref<plat::GameObject> SoundKit::playSound(const plat::Vector3& position, std::string_view id) {
  plat::Ref<AudioAdapter> adapter = playSound(id);
  if (!adapter) return nullptr;
  // A copy that expired in battle was disabled by AudioAdapter::Update, and its expiry runs again
  // only once it is enabled.
  adapter->setEnabled(true);
  adapter->playAudio(false, AudioAdapter::Type_FxSound);
  plat::GameObject& copy = adapter->gameObject();
  copy.transform().setPosition(position);
  return plat::Ref<plat::GameObject>(copy);
}

plat::Ref<AudioAdapter> SoundKit::GetAudio(std::string_view id) {
  plat::Ref<plat::GameObject> copy =
      ResourcesLoader::RentBattleObj(id, plat::Vector3::zero, plat::Quaternion::identity, nullptr);
  if (!copy) return nullptr;
  AudioAdapter* adapter = copy->GetComponent<AudioAdapter>();
  if (!adapter) return nullptr;
  adapter->mName = std::string(id);
  plat::Ref<AudioAdapter> kept(adapter);
  audios().insert_or_assign(std::string(id), kept);
  return kept;
}

void SoundKit::finishCallback(std::string_view id) {
  auto it = audios().find(id);
  if (it != audios().end()) audios().erase(it);
}

void SoundKit::StopSound(std::string_view id) {
  auto it = audios().find(id);
  if (it == audios().end()) return;
  // Copied out first, because erasing the entry destroys the stored reference.
  plat::Ref<AudioAdapter> adapter = it->second;
  audios().erase(it);
  if (adapter) plat::Destroy(adapter->gameObject());
}

AudioAdapter* SoundKit::latest(std::string_view id) {
  auto it = audios().find(id);
  return it == audios().end() ? nullptr : it->second.get();
}

void SoundKit::ResetForTests() { audios().clear(); }
