#include "social/chat/POP_Announce_View.h"

#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/ui/Markup.h"
#include "platform/ui/template/TemplateRegistry.h"

POP_Announce_Model::POP_Announce_Model() {
  registerProperty("Msg", MsgProperty);
  registerCommand("Close", [this] {
    if (close) close();
  });
}

void POP_Announce_View::Awake() {
  model = std::make_shared<POP_Announce_Model>();
  model->close = [self = plat::Ref<POP_Announce_View>(this)] {
    if (self) self->Close();
  };
  initContext(model);
}

void POP_Announce_View::SetMsg(const std::string& msg) {
  model->MsgProperty.set(plat::ui::EscapeMarkup(msg));
  UIInterface::show({});
}

void POP_Announce_View::Close() {
  UIInterface::hide();
  Messenger::Broadcast(EGameEvent::E_Close_Anounce);
  plat::Destroy(gameObject());
  if (onClose) onClose();
}

void POP_Announce_View::Register() { plat::ui::TemplateRegistry::Register<POP_Announce_View>("POP_Announce_View"); }
