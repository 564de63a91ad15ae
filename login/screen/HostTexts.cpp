/*
 * Turns the host's comma-joined texts into typed values without throwing on malformed input: a
 * parser that cannot read its text returns nullopt. ParsePlatformReport splits at the first comma
 * through SplitPair and then has byteNumber check each half, which is also what catches surplus
 * values. Channel names go the other way, from value to text, through a fixed table.
 */
#include "login/screen/HostTexts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace {

std::optional<std::uint8_t> byteNumber(std::string_view text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be digits: "27,1" stops at the comma and "-1" or " 2" fails at its first
  // character. The range test comes before the cast, which would turn 256 into 0.
  if (text.empty() || error != std::errc() || stop != end || value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, so a char above 127 has to
           // go through unsigned char.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

constexpr std::array<std::pair<AccountPlatform, std::string_view>, 19> kChannelNames{{
    {AccountPlatform::None, "None"},     {AccountPlatform::Brightmoor, "Brightmoor"},
    {AccountPlatform::TapTap, "TapTap"}, {AccountPlatform::WeiBo, "WeiBo"},
    {AccountPlatform::TouTiao, "TouTiao"}, {AccountPlatform::maoer, "maoer"},
    {AccountPlatform::baidu, "baidu"},   {AccountPlatform::tencent, "tencent"},
    {AccountPlatform::a4399, "a4399"},   {AccountPlatform::aliGame, "aliGame"},
    {AccountPlatform::xiaomi, "xiaomi"}, {AccountPlatform::huawei, "huawei"},
    {AccountPlatform::vivo, "vivo"},     {AccountPlatform::oppo, "oppo"},
    {AccountPlatform::mumu, "mumu"},     {AccountPlatform::Qlm, "Qlm"},
    {AccountPlatform::momoyu, "momoyu"}, {AccountPlatform::haiwai, "haiwai"},
    {AccountPlatform::gamefi, "gamefi"},
}};

}  // namespace

std::optional<PlatformReport> ParsePlatformReport(std::string_view text) {
  // For "2,27" the halves are "2" and "27"; for "2,27,1" the second half is "27,1", which
  // byteNumber refuses.
  auto [first, second] = SplitPair(text);
  if (!second) return std::nullopt;
  std::optional<std::uint8_t> platform = byteNumber(first);
  std::optional<std::uint8_t> channel = byteNumber(*second);
  if (!platform || !channel) return std::nullopt;
  // Range is the only check: a byte that no enumerator names passes through as it is.
  return PlatformReport{static_cast<Platform>(*platform), static_cast<AccountPlatform>(*channel)};
}

std::optional<bool> ParseHostBool(std::string_view text) {
  if (equalsIgnoringCase(text, "true")) return true;
  if (equalsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

std::pair<std::string_view, std::optional<std::string_view>> SplitPair(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {text, std::nullopt};
  // Both halves are views into the caller's text and must not outlive it. "a," gives an empty
  // second half, not nullopt.
  return {text.substr(0, comma), text.substr(comma + 1)};
}

std::size_t CommaParts(std::string_view text) {
  // "a,b,c" has two commas and so three parts, the count in kChannelLoginParts.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
}

std::string AccountPlatformName(AccountPlatform channel) {
  for (const auto& [value, name] : kChannelNames) {
    if (value == channel) return std::string(name);
  }
  // The cast to int makes to_string print the number, such as "200" for a value outside the table.
  return std::to_string(static_cast<int>(channel));
}
