/*
 * Writes the gift-code and feedback requests, which share one message id and differ in the sub
 * byte after it, and turns the feedback reply into an event. RegistNetHandler has to run before
 * that reply can reach SUPPORT_RSP.
 */
#include "login/settings/GameSettingManager.h"

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "login/settings/SettingsServices.h"
#include "net/ByteBuffer.h"
#include "net/Protocol.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;

void GameSettingManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Protocol::SUPPORT_RSP, &GameSettingManager::SUPPORT_RSP);
}

void GameSettingManager::SUPPORT_RSP(std::int16_t, ByteBuffer& buffer) {
  if (buffer.readBool()) Messenger::Broadcast(EGameEvent::E_SUPPORT_RSP);
}

void GameSettingManager::SendGiftNum(const std::string& code) {
  if (code.empty()) return;
  ByteBuffer payload;
  payload.writeShort(Protocol::SYSTEM_SETTING_RSQ);
  payload.writeByte(kGiftCodeSub);
  payload.writeUTF(code);
  // Id and sub are given again beside the payload to name the awaited request; the language
  // request passes 0 and 0 there because it awaits nothing.
  settings_io::send(payload, Protocol::SYSTEM_SETTING_RSQ, kGiftCodeSub);
}

void GameSettingManager::SendSupport(std::int8_t category, const std::string& text) {
  ByteBuffer payload;
  payload.writeShort(Protocol::SYSTEM_SETTING_RSQ);
  payload.writeByte(kFeedbackSub);
  // The category stands between sub and text. Empty text is not filtered here;
  // GameSetting_Model::sendSupport does that.
  payload.writeByte(category);
  payload.writeUTF(text);
  settings_io::send(payload, Protocol::SYSTEM_SETTING_RSQ, kFeedbackSub);
}

void GameSettingManager::CreateAiHelpView(const Corvane::UI::UIArgs& args) {
  if (auto* view = settings_io::instantiatePopup<Corvane::UI::UIInterface>(
          Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_AIHelp))) {
    view->show(args);
  }
}
