/*
 * Forwards calls by method name to the host application and answers a few questions about it. Both
 * CallAndroidMethod overloads go through one lookup that rejects unknown names, and the group
 * joins are built on top of them. JoinGroup passes its key on unchecked; the key rules apply only
 * through JoinOfficialGroup.
 */
#include "core/tools/HostTools.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/boot/ProcessServices.h"
#include "core/host/HostMethods.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sys/SafePath.h"

namespace {

// The name is checked before the host is touched, so an unknown one throws without any call. A
// current host must exist by then.
plat::Host& knownHostMethod(std::string_view method) {
  if (!HostMethods::isKnown(method)) {
    throw HostMethodNotFound("the host application has no method \"" + plat::printableName(method) + "\"");
  }
  return *plat::currentHost();
}

}  // namespace

void HostTools::CallAndroidMethod(std::string_view method, std::string_view argument) {
  knownHostMethod(method).call(method, argument);
}

void HostTools::CallAndroidMethod(std::string_view method) { knownHostMethod(method).call(method); }

void HostTools::JoinGroup(std::string_view /*groupUin*/, std::string_view key) {
  CallAndroidMethod(HostMethods::joinQQGroup, key);
}

bool HostTools::IsJoinableGroupKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxGroupKeyLength) return false;
  // Bytes of 0x80 and above fail on either kind of char: as signed they are negative and miss the
  // lower bound, as unsigned they miss the upper one.
  return std::all_of(key.begin(), key.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool HostTools::JoinOfficialGroup(std::string_view groupUin, std::string_view key) {
  if (!IsJoinableGroupKey(key)) {
    plat::log::warning("official group join refused: the key is empty, too long or not printable");
    return false;
  }
  JoinGroup(groupUin, key);
  // True means the host was called, not that the player joined.
  return true;
}

bool HostTools::JudgeNeedSetAnchor() {
  const auto& needSetAnchor = processServices().needSetAnchor;
  // With no hook installed the answer is false.
  return needSetAnchor && needSetAnchor();
}
