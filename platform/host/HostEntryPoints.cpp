#include "platform/host/HostEntryPoints.h"

#include <algorithm>
#include <array>

namespace plat {

namespace {

// Spelt as the host sends them.
constexpr std::array<std::string_view, 8> kEntryPoints = {
    // network pump
    "DoLogout",
    "DoExitGame",
    "QuickChangeAcountSuc",  // the channel login text, comma-separated
    "PopWarning",            // the text to show
    "ClearBattleSrc",
    "GetVerifySuccuess_RSP",
    "HideInputKey",
    // error reporter
    "SendAppsFlyerInfo",  // a purchase record of six comma-separated pieces
};

}  // namespace

std::span<const std::string_view> hostEntryPoints() { return kEntryPoints; }

bool isHostEntryPoint(std::string_view name) {
  return std::find(kEntryPoints.begin(), kEntryPoints.end(), name) != kEntryPoints.end();
}

}  // namespace plat
