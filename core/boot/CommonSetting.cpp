/*
 * Keeps one settings object live for the process: Awake claims the place or destroys a latecomer,
 * and Ins and Tuning read it.
 */
#include "core/boot/CommonSetting.h"

#include "core/boot/BootComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace {

plat::Ref<CommonSetting>& ins() {
  static plat::Ref<CommonSetting> live;
  return live;
}

}  // namespace

// An object already being destroyed counts as absent, so the next copy to wake can take its place.
CommonSetting* CommonSetting::Ins() {
  CommonSetting* live = ins().get();
  return live && !live->destroying() ? live : nullptr;
}

const CommonSetting& CommonSetting::Tuning() {
  if (const CommonSetting* live = Ins()) return *live;
  static const CommonSetting defaults;
  return defaults;
}

void CommonSetting::Awake() {
  CommonSetting* live = Ins();
  if (live && live != this) {
    plat::Destroy(gameObject());
    return;
  }
  ins() = this;
  plat::DontDestroyOnLoad(gameObject());
  BootComponents::AttachTo(BootComponents::kErrorReporter, gameObject());
}
