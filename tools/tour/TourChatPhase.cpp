/*
 * Opens the chat, sends one line on the global channel, waits until that line stands at the top of
 * the global list, then closes the chat. The phase ends with false when the panel or the line does
 * not come in time.
 */
#include "tools/tour/TourPhases.h"

#include <string>

#include "social/chat/ChatMsg.h"
#include "social/chat/Chat_Model.h"
#include "social/chat/Chat_View.h"
#include "tools/tour/TourRoadLines.h"
#include "ui/shell/UIManager.h"

namespace client_road {
namespace {

// Null until both the view and its model exist, which is what the first wait polls for.
Chat_Model* chatModel() {
  Chat_View* view = panelView<Chat_View>(UiTag::Chat);
  return view ? view->model.get() : nullptr;
}

}  // namespace

bool chat(Runner& run) {
  static const std::string kLine = "hello from the tour";
  Corvane::UI::UIManager::Instance()->ShowChat();
  if (!run.until("chat", "the chat panel", [] { return chatModel() != nullptr; })) return false;
  Chat_Model& model = *chatModel();
  say("chat", "shown, channel " + std::to_string(model.ChatIndex.get()));
  // Set before the send, as the wait below looks only in the global list.
  model.ChatIndex.set(Chat_Model::Type_Global);
  model.InputMsg.set(kLine);
  model.ChatSend();
  say("chat", "sent \"" + kLine + "\", input now \"" + model.InputMsg.get() + "\"");
  // The newest line comes first: each push goes in at the top.
  const auto shown = [&model] {
    const plat::bind::ObservableList<ChatMsg>& lines = model.GlobalChatList;
    return !lines.empty() && lines.at(0)->rawMsg == kLine;
  };
  if (!run.until("chat", "the echoed line", shown)) return false;
  const ChatMsg& line = *model.GlobalChatList.at(0);
  say("chat", "world line from \"" + line.PlayerName.get() + "\": \"" + line.rawMsg + "\"");
  model.CloseChat();
  run.runFor(0.2);
  return true;
}

}  // namespace client_road
