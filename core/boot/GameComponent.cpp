/*
 * Runs the boot on the login object and keeps the sound switches in step with the stored settings.
 * Init calls its steps in a fixed order, since later ones read what earlier ones set up, and it
 * reaches sound, touch, script and storage through the process services, where an absent hook is
 * skipped. The Lua environment sits in a process-wide slot that a later boot reuses.
 */
#include "core/boot/GameComponent.h"

#include <fmt/format.h>

#include "core/boot/BootComponents.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/ProcessServices.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/res/Package.h"
#include "platform/script/LuaEnv.h"
#include "platform/sys/Prefs.h"

namespace {

plat::LuaEnv*& processLuaSlot() {
  static plat::LuaEnv* lua = nullptr;
  return lua;
}

}  // namespace

plat::LuaEnv* GameComponent::processLua() { return processLuaSlot(); }

void GameComponent::Init() {
  runPatchScript();
  plat::DontDestroyOnLoad(gameObject());
  // Must precede the table read below: by default the components attached here include
  // SampleFactoryComponent, whose Tables() feeds the price tables.
  AddGameComponent();
  routeHostCallbacks();
  plat::Application& application = engine().application();
  application.setRunInBackground(true);
  application.setTargetFrameRate(kTargetFrameRate);
  if (std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables()) {
    GameContents::initContents(*tables);
  } else {
    plat::log::warning("GameComponent: no configuration tables loaded; the price tables stay absent");
  }
  IsFXSoundOpen(storedSwitch(kFxSoundKey));
  IsBGSoundOpen(storedSwitch(kBgSoundKey));
  if (auto install = processServices().touch.installGlobalFilter) install(&GameComponent::TouchGlobalFilter);
  StartRoutine("timer", TimeEventManager::Instance().timer());
}

// The patch script runs only when the slot is still empty; a later call just copies the pointer
// into lua. Without a package the slot stays null, so the next call tries again.
void GameComponent::runPatchScript() {
  plat::LuaEnv*& made = processLuaSlot();
  if (!made) {
    const ProcessServices& services = processServices();
    if (!services.package) {
      plat::log::warning("GameComponent: no package; no Lua environment and no patch script");
      return;
    }
    std::filesystem::path folder = services.package->scriptFolder();
    made = services.lua ? &services.lua(folder) : &plat::LuaEnv::process(folder);
    made->runPatchScript();
  }
  lua = made;
}

void GameComponent::routeHostCallbacks() {
  hostRouter_ = std::make_unique<HostRouter>(plat::currentHost());
  hostRouter_->addTarget(gameObject());
  // The settings object becomes a target only if it is live by now; one that wakes later is not
  // added here.
  if (CommonSetting* settings = CommonSetting::Ins()) hostRouter_->addTarget(settings->gameObject());
}

void GameComponent::AddGameComponent() { BootComponents::AttachAll(gameObject()); }

// A key that was never stored counts as on: absent or 1 gives true, 0 or 2 gives false.
bool GameComponent::storedSwitch(const char* key) {
  const plat::Prefs& prefs = processPrefs();
  return !prefs.HasKey(key) || prefs.GetInt(key) == 1;
}

void GameComponent::IsFXSoundOpen(bool open) {
  if (auto volume = processServices().sound.setGlobalVolume) volume(open ? 1.0f : 0.0f);
  // The switch starts false, so a first boot with nothing stored writes 1, while a stored 0 is no
  // change and writes nothing.
  if (open != m_isFXSoundOpen) processPrefs().SetInt(kFxSoundKey, open ? 1 : 0);
  m_isFXSoundOpen = open;
}

void GameComponent::IsBGSoundOpen(bool open) {
  const SoundHooks sound = processServices().sound;
  const bool musicExists = sound.musicManagerExists && sound.musicManagerExists();
  if (!open && musicExists && sound.stopMusic) sound.stopMusic();
  // Compared before the switch is overwritten, as both the write and the start of the main track
  // depend on it.
  const bool changed = open != m_isBGSoundOpen;
  if (changed) processPrefs().SetInt(kBgSoundKey, open ? 1 : 0);
  m_isBGSoundOpen = open;
  if (changed && open && musicExists && sound.playMainTrack) sound.playMainTrack();
}

bool GameComponent::TouchGlobalFilter(int /*finger*/, plat::Vector2 position) {
  const auto& hits = processServices().touch.hitsUiWidget;
  return !(hits && hits(position));
}

void GameComponent::ResetForTests() {
  processLuaSlot() = nullptr;
  m_isFXSoundOpen = false;
  m_isBGSoundOpen = false;
  isQuick = false;
  isTestFly = false;
  AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
  PLATFORM_TYPE = Platform::Android;
  IS_DEBUG = false;
  IOS_IDFA.clear();
  IOS_IDFV.clear();
  ANDROID_SERIAL.clear();
  ANDROID_ID.clear();
}
