#pragma once
// The platform questions the hub asks, as settings: the build's platform by
// default, set by tests and the desktop host to play another one.
#include "core/boot/Platform.h"

struct HubPlatform {
  static inline bool android = GameFramwork::Platform::IsAndroid;
  static inline bool ios = GameFramwork::Platform::IsIOS;
  static void ResetForTests() {
    android = GameFramwork::Platform::IsAndroid;
    ios = GameFramwork::Platform::IsIOS;
  }
};
