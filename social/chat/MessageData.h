#pragma once
// A row of a system-message list: an icon ("Icon_inform" when none is given), a
// text and a tap action that receives the row. Least form: the rows the chat panel
// lists; the rest of the friends and chat screens complete it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class MessageData : public plat::ui::ItemContext, public std::enable_shared_from_this<MessageData> {
 public:
  using TapAction = std::function<void(const std::shared_ptr<MessageData>&)>;

  MessageData(std::string icon, std::string text, TapAction onTap, std::vector<std::string> texts = {});

  plat::bind::Property<std::string> Icon;
  plat::bind::Property<std::string> Msg;
  std::vector<std::string> m_texts;

  // Runs the tap action with the row.
  void OnClick();

 private:
  TapAction onTap_;
};
