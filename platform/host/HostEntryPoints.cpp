#include "platform/host/HostEntryPoints.h"

#include <algorithm>
#include <array>

namespace plat {

namespace {

// Spelt as the host sends them.
constexpr std::array<std::string_view, 31> kEntryPoints = {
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
    // player services
    "JudgeNeedSetAnchorRsp",           // "true" or "false"
    "getPackageNameRSP",               // package name and a number, comma-separated
    "ShareEffect",                     // "success", "error" or "cancel"
    "CameraState",                     // "success" or "fail"
    "GooglePlayLoginSuccessCallBack",  // user id and name, comma-separated
    "GooglePlayLoginFailedCallBack",   // an error code
    // login screen
    "SetPlatform",                 // platform and account channel numbers, comma-separated
    "SetQuick",                    // "True" or "False"
    "SetIDFA",                     // advertising and vendor identifiers, comma-separated
    "SetSerialNumber",             // serial number and device id, comma-separated
    "QuickLoginSuc",               // the channel login text, three comma-separated values
    "MuMuLoginSuc",                // as QuickLoginSuc
    "WeChatLoginSuccessCallBack",  // user id and name, comma-separated
    "WeChatLoginFailedCallBack",   // an error code
    "ExpireFailed",                // a message
    // channel account panel
    "SetPlayerAccountInfo",  // Facebook and Google bound flags, comma-separated
    "PopInfo",               // a success flag and a message, comma-separated
    // real-money payments and platform sign-in
    "GetPurchaseID",                   // purchase record and signature joined by "!"
    "PopGooglePayWarning",             // a decimal error code
    "IOSGameGameCenterVerifySuccess",  // the sign-in result
    "IOSGameGameCenterVerifyFail",     // an error text
    "GetGoogleLoginInfo",              // sign-in result and a bind flag, comma-separated
    "SetGoodsPrice",                   // a price list object (member "goods")
};

}  // namespace

std::span<const std::string_view> hostEntryPoints() { return kEntryPoints; }

bool isHostEntryPoint(std::string_view name) {
  return std::find(kEntryPoints.begin(), kEntryPoints.end(), name) != kEntryPoints.end();
}

}  // namespace plat
