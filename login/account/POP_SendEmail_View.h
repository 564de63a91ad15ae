#pragma once
// The mail pop-up ("POP_SendEmail"): a mail to another player, opened with the
// receiver's name and user id.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_SendEmail_View;

class POP_SendEmail_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_SendEmail_Model(plat::Ref<POP_SendEmail_View> view);

  plat::Ref<POP_SendEmail_View> m_View;
  std::string m_Receiver;
  std::string m_ReceiverId;
  plat::bind::Property<std::string> Receiver;
  plat::bind::Property<std::string> EmailContent;

  // Hands the body to the mail sender; closes only when it was accepted, so a
  // refused body stays for the player to mend.
  void SendMail();
  void Close();
  void RefreshPage() { Receiver.set(m_Receiver); }
};

class POP_SendEmail_View : public Corvane::UI::UIInterface {
 public:
  POP_SendEmail_View() = default;
  POP_SendEmail_View(const POP_SendEmail_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_SendEmail_Model> m_Model;

  void Awake() override;
  // Arguments: receiver name, receiver user id (texts).
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
  // Hides the pop-up and destroys its object.
  void Close();
};
