#pragma once
// The least of the chat panel ("Chat"): shown beside the current panel by the
// panel manager and hidden by the main screen; the channels come with the chat.
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Chat_View : public Corvane::UI::UIInterface {
 public:
  Chat_View() = default;
  Chat_View(const Chat_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Corvane::UI::UIModel> model;

  void Awake() override {
    model = std::make_shared<Corvane::UI::UIModel>();
    initContext(model);
  }
  void back() override { hide(); }
  void Clear() override {}

  static void Register();
};
