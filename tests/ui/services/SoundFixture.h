#pragma once
// Sound templates and switches for the sound tests: an audio source that carries a
// clip of a given length, stored settings in memory, both switches on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/sys/MemoryPrefs.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/Harness.h"
#include "tests/ui/services/TemplateBook.h"
#include "ui/services/sound/SoundKit.h"

namespace uisvc_testing {

// An audio source whose template gives it a clip of clipLength seconds (0: no clip).
class ClipSource : public plat::audio::AudioSource {
 public:
  float clipLength = 0.0f;
  void Awake() override {
    if (clipLength > 0.0f) clip = std::make_shared<plat::audio::AudioClip>(plat::audio::AudioClip{"clip", clipLength});
  }
};

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    plat::ui::TemplateRegistry::Register<ClipSource>(
        "ClipSource", [](ClipSource& s, plat::ui::FieldReader& f) { f.read("clipLength", s.clipLength); });
    ResourcesLoader::ResetForTests();
    SoundKit::ResetForTests();
    AudioAdapter::SetHooks({});
    ProcessServices services;
    services.prefs = prefs;
    setProcessServices(std::move(services));
    GameComponent::m_isFXSoundOpen = true;
    GameComponent::m_isBGSoundOpen = true;
  }
  ~SoundTest() override {
    ResourcesLoader::ResetForTests();
    SoundKit::ResetForTests();
    AudioAdapter::SetHooks({});
    GameComponent::ResetForTests();
    setProcessServices({});
  }

  // A sound template: a clip source and an adapter driving it.
  void addSound(const std::string& id, float clipLength, bool autoDestroy = true) {
    book.add(id)
        .component("ClipSource", {{"clipLength", clipLength}})
        .component("AudioAdapter", {{"audioSrc", "."}, {"autoDestroy", autoDestroy}});
  }

  std::shared_ptr<plat::MemoryPrefs> prefs = std::make_shared<plat::MemoryPrefs>();
  testing_support::Harness h;
  TemplateBook book;
};

}  // namespace uisvc_testing
