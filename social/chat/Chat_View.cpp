#include "social/chat/Chat_View.h"

#include "platform/ui/template/TemplateRegistry.h"

void Chat_View::Register() { plat::ui::TemplateRegistry::Register<Chat_View>("Chat_View"); }
