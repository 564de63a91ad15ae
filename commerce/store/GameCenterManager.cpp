/*
 * Connects the host's payment and sign-in callbacks to the game. Install registers the handlers,
 * which take one text each and check its form before acting on it. A purchase text runs from
 * GetPurchaseID through VerifyGooglePay to the receipt request, and a payment failure is broadcast
 * as E_InRmbPay false. Sign-in results leave through the two hooks, as a bind or a login. The
 * state is static and shared: sid and purchaseProduct describe the current order, isGameCenterBind
 * the sign-in under way.
 */
#include "commerce/store/GameCenterManager.h"

#include <charconv>
#include <vector>

#include <nlohmann/json.hpp>

#include "commerce/store/PayText.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "platform/host/GameCentre.h"
#include "platform/host/Host.h"
#include "platform/host/HostCallbacks.h"
#include "platform/log/Log.h"
#include "platform/sys/SafePath.h"
#include "player/GameRequests.h"
#include "ui/shell/UITopManager.h"

namespace {

// A record of exactly 65536 bytes still passes. VerifyGooglePay's log text spells out 64 KiB, so
// change both together.
constexpr std::size_t kMaxPurchaseRecordBytes = 64 * 1024;

// The subscriptions and the host they were made on. The weak pointer does not keep that host
// alive, and it no longer matches once the host is gone.
struct CallbackSubscriptions {
  std::weak_ptr<plat::Host> host;
  std::vector<plat::HostSubscription> list;
};

CallbackSubscriptions& callbackSubscriptions() {
  static CallbackSubscriptions subscriptions;
  return subscriptions;
}

// The common end of an unusable payment text: one log line, the E_InRmbPay false broadcast and, if
// warn is set, a popup.
void payFailed(const char* callback, const std::string& why, bool warn) {
  plat::log::warning(std::string(callback) + ": " + why + "; nothing is sent");
  Messenger::Broadcast(EGameEvent::E_InRmbPay, false);
  if (warn) Corvane::UI::UITopManager::popWarning("unkownError");
}

// Runs from the "connectFailed" dialog and reads purchaseProduct at that moment, not when the
// dialog was opened.
void buyAgain() {
  if (GameCenterManager::purchaseProduct.empty()) return;
  if (auto host = plat::currentHost()) host->call("PurchaseCommodity", GameCenterManager::purchaseProduct);
}

// The goods row a purchase record names by its product; none when it names none known.
std::optional<std::int16_t> recordRow(const nlohmann::json& record) {
  auto it = record.find("productId");
  if (it == record.end() || !it->is_string()) return std::nullopt;
  const StoreViewManager* store = StoreViewManager::Find();
  const std::int16_t row = store ? store->orders.SidOfProduct(it->get<std::string>()) : 0;
  // Row 0 counts as no row, whether the product is unknown or there is no store to ask.
  if (row == 0) return std::nullopt;
  return row;
}

}  // namespace

void GameCenterManager::Install() {
  CallbackSubscriptions& installed = callbackSubscriptions();
  auto host = plat::currentHost();
  // A second call for the same host stops here; otherwise each callback would be registered twice.
  if (!host || (!installed.list.empty() && installed.host.lock() == host)) return;
  installed.list.clear();
  installed.host = host;
  std::vector<plat::HostSubscription>& subscriptions = installed.list;
  plat::HostCallbacks& callbacks = host->callbacks();
  subscriptions.push_back(callbacks.on("GetPurchaseID", GetPurchaseID));
  subscriptions.push_back(callbacks.on("PopGooglePayWarning", PopGooglePayWarning));
  subscriptions.push_back(callbacks.on("IOSGameGameCenterVerifySuccess", IOSGameGameCenterVerifySuccess));
  subscriptions.push_back(callbacks.on("IOSGameGameCenterVerifyFail", IOSGameGameCenterVerifyFail));
  subscriptions.push_back(callbacks.on("GetGoogleLoginInfo", GetGoogleLoginInfo));
}

void GameCenterManager::Verify(bool bind) {
  // Set before the request, because IOSGameGameCenterVerifySuccess reads it to choose between bind
  // and login. A second Verify before the answer overwrites the mode.
  isGameCenterBind = bind;
  // Success comes back from the host as IOSGameGameCenterVerifySuccess.
  plat::AuthenticateLocalUser([](bool signedIn) {
    if (!signedIn) Corvane::UI::UITopManager::popWarning("Please Login GameCenter Firstly");
  });
}

void GameCenterManager::GetPurchaseID(const std::string& text) {
  // The signature (base64) holds no "!", the record may.
  const std::size_t bang = text.rfind('!');
  if (bang == std::string::npos) {
    payFailed("GetPurchaseID", "no \"!\" between record and signature", true);
    return;
  }
  const std::string json = text.substr(0, bang);
  const std::string signature = text.substr(bang + 1);
  plat::log::info("GetPurchaseID: record " + shortHash(json) + ", signature " + shortHash(signature));
  // sid is only the fallback row, used when the record's product leads to none.
  VerifyGooglePay(sid, json, signature);
}

void GameCenterManager::VerifyGooglePay(std::int16_t rowId, const std::string& json, const std::string& signature) {
  // Checked before parsing, so an oversized record costs no parse.
  if (json.size() > kMaxPurchaseRecordBytes) {
    payFailed("GetPurchaseID", "purchase record over 64 KiB", true);
    return;
  }
  std::int16_t row = rowId;
  try {
    const nlohmann::json record = nlohmann::json::parse(json);
    if (!record.is_object()) {
      payFailed("GetPurchaseID", "purchase record is not a JSON object", true);
      return;
    }
    // The row named by the record wins over the remembered one, which may belong to a later order
    // by the time the record arrives.
    if (auto named = recordRow(record)) row = *named;
  } catch (const nlohmann::json::exception&) {
    payFailed("GetPurchaseID", "purchase record is not JSON", true);
    return;
  }
  SendGameRequest(Corvane::Net::Protocol::PURCHASE_REQ, Corvane::Net::SubProtocal::PaySuc_Google, true,
                  [&](Corvane::Net::ByteBuffer& b) {
                    b.writeShort(row);
                    // Sent as received and not rebuilt from the parsed record: a dump could change
                    // key order and spacing, and the signature would no longer match the text.
                    b.writeUTF(json);
                    b.writeUTF(signature);
                  });
}

void GameCenterManager::PopGooglePayWarning(const std::string& text) {
  int code = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  // The whole text must be the number: "4" passes, while "4x", " 4" and a value too large for int
  // fail. A negative number parses and ends in the default case.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    payFailed("PopGooglePayWarning", "the error code is not a number", true);
    return;
  }
  // Sent once for every parsed code; the failure path above has already broadcast through
  // payFailed.
  Messenger::Broadcast(EGameEvent::E_InRmbPay, false);
  using Corvane::UI::UITopManager;
  switch (code) {
    case 1:
      UITopManager::popWarning("purchaseCancel");
      return;
    case 2:
      UITopManager::popWarning("purchaseError");
      return;
    case 3:
      UITopManager::popWarning("requestTransactionFailed");
      return;
    case 4:
      UITopManager::popDialog("connectFailed", {}, buyAgain);
      return;
    case 5:
      UITopManager::popWarning("notFindCommodity");
      return;
    default:
      UITopManager::popWarning("unkownError");
      return;
  }
}

void GameCenterManager::IOSGameGameCenterVerifySuccess(const std::string& text) {
  if (isGameCenterBind) {
    if (hooks.sendGoogleBind) hooks.sendGoogleBind("gamecenter", text);
  } else if (hooks.quickLoginSuc) {
    // The login text starts with a comma, so its first field is empty: "abc" becomes
    // ",gamecenter,abc".
    hooks.quickLoginSuc(",gamecenter," + text);
  }
}

void GameCenterManager::IOSGameGameCenterVerifyFail(const std::string& text) {
  plat::log::error("Game Center sign-in failed: " + plat::printableName(text));
}

void GameCenterManager::GetGoogleLoginInfo(const std::string& text) {
  // Split at the last comma, since the result may hold commas itself: "a,b,True" gives the result
  // "a,b" and a bind. The mode comes from this flag, not from isGameCenterBind.
  const std::size_t comma = text.rfind(',');
  if (comma == std::string::npos) {
    plat::log::warning("GetGoogleLoginInfo: no \",\" before the bind flag; nothing is sent");
    return;
  }
  const std::string result = text.substr(0, comma);
  const std::string flag = text.substr(comma + 1);
  const bool bind = flag == "True" || flag == "true";
  // An unknown flag is refused and not read as false, which would turn it into a login.
  if (!bind && flag != "False" && flag != "false") {
    plat::log::warning("GetGoogleLoginInfo: the bind flag is not a boolean; nothing is sent");
    return;
  }
  if (bind) {
    if (hooks.sendGoogleBind) hooks.sendGoogleBind("google", result);
  } else if (hooks.quickLoginSuc) {
    hooks.quickLoginSuc(",google," + result);
  }
}

void GameCenterManager::ResetForTests() {
  isGameCenterBind = false;
  sid = 0;
  purchaseProduct.clear();
  hooks = {};
  // Forgets the host as well, so the next Install registers again even on the same one.
  callbackSubscriptions() = {};
}

CORVANE_HOOK_TABLE(GameCenterManager::Hooks, "GameCenterManager::hooks", GameCenterManager::hooks, sendGoogleBind, quickLoginSuc);
