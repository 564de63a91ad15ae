/*
 * Turns text reports from the host into GameComponent's static values. Each function parses its
 * whole report before it writes anything, so a refused report leaves the earlier values in place.
 * The platform and quick-login reports share isQuick, and both finish with forceQuickOnQlm so that
 * they may arrive in either order.
 */
#include "core/host/HostReports.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/boot/GameComponent.h"
#include "platform/log/Log.h"
#include "platform/sys/SafePath.h"
#include "platform/text/Case.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/text/Trim.h"
#include "platform/text/Utf.h"

namespace {

// The report is outside text, so it passes through printableName before it reaches the log.
void refuse(std::string_view what, std::string_view report) {
  plat::log::warning(fmt::format("host report: {} \"{}\" is not in its form; ignored", what, plat::printableName(report)));
}

// Asks for at least two pieces and returns all of them; callers read the first two, so "a,b,c"
// counts as "a" and "b".
std::optional<std::vector<std::string>> twoPieces(std::string_view report) {
  std::vector<std::string> pieces = plat::text::Split(report, U',');
  if (pieces.size() < 2) return std::nullopt;
  return pieces;
}

// Trimmed and lower-cased first, so " True " is true; "1" or an empty text gives no value, which
// the caller refuses.
std::optional<bool> parseBool(std::string_view text) {
  std::string word = plat::text::ToLowerInvariant(plat::text::Trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

// Two texts joined by a comma into two values; extra pieces are ignored.
// The identifiers go into text fields of the login request, so they must be UTF-8.
bool applyTwoTexts(std::string_view what, std::string_view report, std::string& first, std::string& second) {
  auto pieces = plat::text::IsValidUtf8(report) ? twoPieces(report) : std::nullopt;
  if (!pieces) {
    refuse(what, report);
    return false;
  }
  first = (*pieces)[0];
  second = (*pieces)[1];
  return true;
}

// Only ever switches the quick login on; on another channel isQuick keeps its value.
void forceQuickOnQlm() {
  if (GameComponent::AccountPLATFORM_TYPE == AccountPlatform::Qlm) GameComponent::isQuick = true;
}

}  // namespace

bool HostReports::ApplyPlatform(std::string_view report) {
  auto pieces = twoPieces(report);
  // Each number must fit 8 bits: "3,27" is accepted, "300,27" is refused because 300 exceeds 255.
  std::optional<std::uint8_t> platform = pieces ? plat::text::TryParse<std::uint8_t>((*pieces)[0]) : std::nullopt;
  std::optional<std::uint8_t> channel = pieces ? plat::text::TryParse<std::uint8_t>((*pieces)[1]) : std::nullopt;
  if (!platform || !channel) {
    refuse("the platform report", report);
    return false;
  }
  GameComponent::PLATFORM_TYPE = static_cast<Platform>(*platform);
  GameComponent::AccountPLATFORM_TYPE = static_cast<AccountPlatform>(*channel);
  // Must follow the channel's assignment, which it reads. A quick-login "false" that came earlier
  // is overridden here on that channel.
  forceQuickOnQlm();
  return true;
}

bool HostReports::ApplyQuickLogin(std::string_view report) {
  std::optional<bool> quick = parseBool(report);
  if (!quick) {
    refuse("the quick-login report", report);
    return false;
  }
  GameComponent::isQuick = *quick;
  forceQuickOnQlm();
  return true;
}

bool HostReports::ApplyAdvertisingIds(std::string_view report) {
  return applyTwoTexts("the advertising-identifier report", report, GameComponent::IOS_IDFA, GameComponent::IOS_IDFV);
}

bool HostReports::ApplySerialIds(std::string_view report) {
  return applyTwoTexts("the serial-number report", report, GameComponent::ANDROID_SERIAL, GameComponent::ANDROID_ID);
}
