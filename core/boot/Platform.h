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

// This build: Android, on a phone.
struct Platform {
  static constexpr bool IsZanduEditor = false;
  static constexpr bool IsStandalone = false;
  static constexpr bool IsIOS = false;
  static constexpr bool IsAndroid = true;
  static constexpr bool IsMobile = true;
};

}  // namespace GameFramwork
