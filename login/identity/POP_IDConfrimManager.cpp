#include "login/identity/POP_IDConfrimManager.h"

#include <stdexcept>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "login/identity/POP_IDCardWait.h"
#include "login/identity/POP_IDConfrimWarning_view.h"
#include "login/identity/POP_IDConfrim_View.h"
#include "login/settings/SettingsServices.h"
#include "net/ByteBuffer.h"
#include "net/Protocol.h"
#include "platform/core/GameObject.h"
#include "proto/Parse.h"
#include "proto/Write.h"
#include "proto/idCard.pb.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;

namespace {

// The 32-bit size, then exactly that many bytes of one message.
template <class Message>
Message readSized(ByteBuffer& buffer, const char* what) {
  const std::int32_t size = buffer.readInt();
  if (size < 0 || size > buffer.remaining()) throw std::runtime_error(std::string(what) + ": size past the received bytes");
  const auto bytes = buffer.readSpan(static_cast<std::size_t>(size));
  Message message;
  if (!Proto::parseBounded(message, bytes.data(), bytes.size())) {
    throw std::runtime_error(std::string(what) + ": not a valid message");
  }
  return message;
}

}  // namespace

std::map<std::type_index, plat::Ref<Corvane::UI::UIInterface>>& POP_IDConfrimManager::openPopups() {
  static std::map<std::type_index, plat::Ref<Corvane::UI::UIInterface>> popups;
  return popups;
}

void POP_IDConfrimManager::ResetForTests() {
  IDCardString.clear();
  waitObj.reset();
  openPopups().clear();
}

Corvane::UI::UIInterface* POP_IDConfrimManager::openView(std::type_index type, const std::string& templateName) {
  plat::Ref<Corvane::UI::UIInterface>& cached = openPopups()[type];
  Corvane::UI::UIInterface* view = cached.get();
  if (!view || !view->gameObject().activeInHierarchy()) {
    cached.reset();
    view = settings_io::instantiatePopupView(templateName);
    if (!view || std::type_index(typeid(*view)) != type) return nullptr;
    cached = plat::Ref<Corvane::UI::UIInterface>(view);
  }
  view->show({});
  return view;
}

void POP_IDConfrimManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Protocol::IDCard_IS_TimeUp, &POP_IDConfrimManager::OpenIDCardPanel);
  GeneralManager::RegistProtocal(Protocol::IDCard_IS_Sgin, &POP_IDConfrimManager::RealNameISSgin);
}

void POP_IDConfrimManager::OpenIDCardPanel(std::int16_t, ByteBuffer& buffer) {
  const auto request = readSized<Proto::LOGIC_CLIENT_ID_CARD_WINDOW>(buffer, "identity request");
  IDCardString = request.msg();
  Open<POP_IDConfrim_View>(kIdentityPopup);
}

void POP_IDConfrimManager::RealNameISSgin(std::int16_t, ByteBuffer& buffer) {
  const auto verdict = readSized<Proto::LOGIC_CLIENT_ID_CARD_VALIDATE_RESULT>(buffer, "identity verdict");
  SetWaitAnimation(true);
  IDCardString = verdict.errorinfo();
  switch (verdict.type()) {
    case confrimOK:
      Messenger::Broadcast(EGameEvent::Colse_IDCardPanel, true);
      break;
    case confrimNo:
      Messenger::Broadcast(EGameEvent::Colse_IDCardPanel, false);
      break;
    case closePanel:
      Messenger::Broadcast(EGameEvent::NoComfrim);
      break;
    case notColse:
      Messenger::Broadcast(EGameEvent::Set_IDCard_Show, IDConfrim::mistake);
      Open<POP_IDConfrimWarning_view>(kWarningPopup);
      break;
    default:
      break;
  }
}

void POP_IDConfrimManager::SendIDCardMessenger(const std::string& id, const std::string& name, bool isConfrim) {
  Proto::CLIENT_LOGIC_ID_CARD_VALIDATE answer;
  answer.set_idcard(id);
  answer.set_realname(name);
  answer.set_type(isConfrim ? confrimNum : noComfrim);
  const std::string body = Proto::serialize(answer);
  ByteBuffer payload;
  payload.writeShort(Protocol::Send_IDCard_Vaule);
  payload.writeByte(kValidateSub);
  payload.writeInt(static_cast<std::int32_t>(body.size()));
  payload.writeBytes(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
  settings_io::send(payload, Protocol::Send_IDCard_Vaule, kValidateSub);
  SetWaitAnimation(false);
}

void POP_IDConfrimManager::SetWaitAnimation(bool isStop) {
  POP_IDCardWait* wait = waitObj.get();
  if (!wait || wait->gameObject().destroying()) {
    wait = Open<POP_IDCardWait>(kWaitPopup);
    waitObj = wait ? plat::Ref<POP_IDCardWait>(wait) : plat::Ref<POP_IDCardWait>();
  }
  if (!wait) return;
  if (isStop) {
    wait->Close();
  } else {
    wait->Show();
  }
}
