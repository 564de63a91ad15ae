#pragma once
// The operating system and the account channel the build logs in through, as
// the host application reports them, and the platform facts fixed when the
// package is built.
#include <cstdint>

enum class Platform : std::uint8_t { None = 0, IOS = 1, Android = 2 };

enum class AccountPlatform : std::uint8_t {
  None = 0,
  Brightmoor = 1,
  TapTap = 2,
  WeiBo = 3,
  TouTiao = 4,
  maoer = 5,
  baidu = 6,
  tencent = 7,
  a4399 = 9,
  aliGame = 10,
  xiaomi = 11,
  huawei = 13,
  vivo = 14,
  oppo = 15,
  mumu = 21,
  Qlm = 27,
  momoyu = 29,
  haiwai = 30,  // the overseas channel
  gamefi = 40,
};

namespace GameFramwork {

// The platform this run plays: Android on a phone unless the run sets another
// (tests and the desktop host also play iOS and a desktop). Main thread only.
struct Platform {
  enum class Run : std::uint8_t { Android, IOS, Desktop };

  static constexpr bool IsZanduEditor = false;
  static constexpr bool IsStandalone = false;
  static inline bool IsIOS = false;
  static inline bool IsAndroid = true;
  static inline bool IsMobile = true;

  static void Use(Run run) {
    IsIOS = run == Run::IOS;
    IsAndroid = run == Run::Android;
    IsMobile = run != Run::Desktop;
  }
};

}  // namespace GameFramwork
