/*
 * Stores the interface language code now in force and reports the same code to the game server.
 */
#include <string>

#include "core/boot/ProcessServices.h"
#include "login/settings/GameSetting.h"
#include "login/settings/GameSetting_View.h"
#include "net/ByteBuffer.h"
#include "net/GameTcpClient.h"
#include "net/Protocol.h"
#include "net/wiring/GameConnection.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/Localization.h"

namespace {
constexpr std::int8_t kLanguageSub = 1;
}

void GameSetting_View::sendServerLanguage() {
  sendServerLanguage(processPrefs(), *Corvane::Net::gameConnection());
}

void GameSetting_View::sendServerLanguage(plat::Prefs& prefs, Corvane::Net::GameTcpClient& connection) {
  // Taken from Localization, not from an argument, so a caller must set the new language there
  // first, as OnLanguageSelected does.
  const std::string code = plat::ui::Localization::language();
  prefs.SetString(GameSetting::LANG, code);
  Corvane::Net::ByteBuffer payload;
  payload.writeShort(Corvane::Net::Protocol::SYSTEM_SETTING_RSQ);
  // GameSettingManager sends other requests under the same message id; this byte tells them apart.
  payload.writeByte(kLanguageSub);
  payload.writeUTF(code);
  // Ids 0 and 0: nothing is awaited, so no waiting screen.
  connection.Send(payload, 0, 0);
}
