#pragma once
// Calls into the host application and device questions.
#include <string_view>

struct HostTools {
  // Calls the host's method with one text argument (or none). Throws
  // HostMethodNotFound for a method the host does not implement (HostMethods).
  static void CallAndroidMethod(std::string_view method, std::string_view argument);
  static void CallAndroidMethod(std::string_view method);
  // Calls "joinQQGroup" with the key alone.
  static void JoinGroup(std::string_view groupUin, std::string_view key);
  // Whether panels must set their edge anchors anew, as the host reported.
  static bool JudgeNeedSetAnchor();
  static bool JudgeIPhoneX() { return false; }
  static bool IsDeviceSupportedAR() { return false; }
};
