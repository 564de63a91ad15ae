#pragma once
// Calls into the host application and device questions.
#include <cstddef>
#include <string_view>

struct HostTools {
  // Calls the host's method with one text argument (or none). Throws
  // HostMethodNotFound for a method the host does not implement (HostMethods).
  static void CallAndroidMethod(std::string_view method, std::string_view argument);
  static void CallAndroidMethod(std::string_view method);
  // Calls "joinQQGroup" with the key alone.
  static void JoinGroup(std::string_view groupUin, std::string_view key);
  // A join key longer than this, or with a byte that is not printable, is refused.
  static constexpr std::size_t kMaxGroupKeyLength = 64;
  // 1 to kMaxGroupKeyLength printable characters, no blank.
  static bool IsJoinableGroupKey(std::string_view key);
  // The official chat group's join as the screens offer it: JoinGroup for a key that
  // IsJoinableGroupKey accepts; any other key (the empty one before the server's
  // settings came included) is logged and nothing is called. True when it was called.
  static bool JoinOfficialGroup(std::string_view groupUin, std::string_view key);
  // Whether panels must set their edge anchors anew, as the host reported.
  static bool JudgeNeedSetAnchor();
  static bool JudgeIPhoneX() { return false; }
  static bool IsDeviceSupportedAR() { return false; }
};
