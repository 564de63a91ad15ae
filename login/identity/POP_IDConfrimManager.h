#pragma once
// The identity (legal-name) check: the server's request opens the identity
// pop-up, the player's answer goes back with a wait indicator shown, and the
// server's verdict closes the pop-up, marks its number field, or shows the
// server's text in a warning pop-up. The typed name and number are never
// logged.
#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

#include "core/IManager.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

namespace Corvane::Net {
class ByteBuffer;
}

class POP_IDCardWait;

// A tip's state on the identity pop-up.
enum class IDConfrim { right = 0, mistake = 1, hide = 2 };

class POP_IDConfrimManager : public IManager {
 public:
  static constexpr std::int32_t confrimNum = 2;
  static constexpr std::int32_t noComfrim = 1;
  static constexpr std::int32_t confrimOK = 1;
  static constexpr std::int32_t confrimNo = 2;
  static constexpr std::int32_t closePanel = 3;
  static constexpr std::int32_t notColse = 4;
  static constexpr std::int8_t kValidateSub = 1;
  static constexpr const char* kIdentityPopup = "POP_IDConfrim_View";
  static constexpr const char* kWarningPopup = "POP_IDConfrimWarning_view";
  static constexpr const char* kWaitPopup = "POP_IDCardWait";

  // The last identity text from the server (a request's msg, a verdict's errorInfo).
  static inline std::string IDCardString;
  // The wait indicator opened last; reads empty once destroyed.
  static inline plat::Ref<POP_IDCardWait> waitObj;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // 6002 and 4633. A body that is not one valid message throws before
  // anything changes (the pump logs and reports it).
  static void OpenIDCardPanel(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);
  static void RealNameISSgin(std::int16_t replyId, Corvane::Net::ByteBuffer& buffer);

  // 3062/1 with the answer (type 2 confirmed, 1 declined), watched; then the
  // wait indicator opens.
  static void SendIDCardMessenger(const std::string& id, const std::string& name, bool isConfrim);
  static void SetWaitAnimation(bool isStop);

  // Opens the pop-up of the view type from the template, reusing an open one,
  // and runs its show with no arguments; null when it cannot be made.
  template <class View>
  static View* Open(const std::string& templateName) {
    return dynamic_cast<View*>(openView(std::type_index(typeid(View)), templateName));
  }

  // Forgets the text, the indicator and the open pop-ups (tests).
  static void ResetForTests();

 private:
  static Corvane::UI::UIInterface* openView(std::type_index type, const std::string& templateName);
  static std::map<std::type_index, plat::Ref<Corvane::UI::UIInterface>>& openPopups();
};
