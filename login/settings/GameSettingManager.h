#pragma once
// The settings panel's feature manager: the feedback reply, the gift-code
// request and the help pop-up. It keeps no state.
#include <cstdint>
#include <string>

#include "core/IManager.h"
#include "ui/shell/UIArgs.h"

namespace Corvane::Net {
class ByteBuffer;
}

class GameSettingManager : public IManager {
 public:
  static constexpr std::int8_t kFeedbackSub = 5;
  static constexpr std::int8_t kGiftCodeSub = 12;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // 1153: one boolean; true broadcasts E_SUPPORT_RSP, false changes nothing.
  static void SUPPORT_RSP(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  // 3015/12 with the code, watched. An empty code sends nothing.
  static void SendGiftNum(const std::string& code);
  // 3015/5 with the category as a signed byte and the text, watched.
  static void SendSupport(std::int8_t category, const std::string& text);
  // The help pop-up (template of the tag POP_AIHelp) under the panel
  // manager's object, shown with the arguments; null when it cannot be made.
  static void CreateAiHelpView(const Corvane::UI::UIArgs& args);
};
