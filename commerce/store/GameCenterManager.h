#pragma once
// The host application's payment and platform sign-in callbacks, and the
// platform's Game Center sign-in. A callback text that lacks its separator or
// its number takes the failure path with one log line naming the callback and
// sends nothing; no purchase record or signature is ever logged in clear.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

class GameCenterManager {
 public:
  GameCenterManager() = delete;

  // What the sign-in callbacks hand to the login manager. The login library sits beside the
  // feature libraries (only hub and app may use it), so app/HubWiring.cpp sets these; empty:
  // nothing happens.
  struct Hooks {
    std::function<void(const std::string& kind, const std::string& text)> sendGoogleBind;
    std::function<void(const std::string& loginText)> quickLoginSuc;
  };
  static inline Hooks hooks;

  // The Game Center sign-in under way binds the account instead of logging in.
  static inline bool isGameCenterBind = false;
  // Row id of the goods of the current platform-store order; the receipt sends it.
  static inline std::int16_t sid = 0;
  // The product of the last platform-store purchase, bought again on "connectFailed".
  static inline std::string purchaseProduct;

  // Registers the callbacks with the current host; again only once another host is installed.
  static void Install();

  // Remembers the mode and asks the game centre to sign the local user in; a refusal warns.
  static void Verify(bool bind);

  // Purchase record and signature joined by "!": the receipt 3007/5.
  static void GetPurchaseID(const std::string& text);
  // A decimal error code of the platform-store purchase.
  static void PopGooglePayWarning(const std::string& text);
  static void IOSGameGameCenterVerifySuccess(const std::string& text);
  static void IOSGameGameCenterVerifyFail(const std::string& text);
  // Sign-in result and bind flag joined by ",".
  static void GetGoogleLoginInfo(const std::string& text);

  // The platform-store receipt (3007/5, watched): the row comes from the record's
  // "productId" (sid as fallback). A record that is not a JSON object, or is over
  // 64 KiB, sends nothing.
  static void VerifyGooglePay(std::int16_t sid, const std::string& json, const std::string& signature);

  static void ResetForTests();
};
