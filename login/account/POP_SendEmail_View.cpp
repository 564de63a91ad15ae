#include "login/account/POP_SendEmail_View.h"

#include <optional>
#include <utility>

#include "login/account/AccountPopupServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ui/shell/UITopManager.h"

POP_SendEmail_Model::POP_SendEmail_Model(plat::Ref<POP_SendEmail_View> view) : m_View(std::move(view)) {
  registerProperty("Receiver", Receiver);
  registerProperty("EmailContent", EmailContent);
  registerCommand("SendMail", [this] { SendMail(); });
  registerCommand("Close", [this] { Close(); });
  registerCommand("RefreshPage", [this] { RefreshPage(); });
}

void POP_SendEmail_Model::SendMail() {
  if (EmailContent.get().empty()) {
    Corvane::UI::UITopManager::popWarning("Please_Input_EmailContent");
    return;
  }
  if (!account_services::sendMail(m_ReceiverId, EmailContent.get())) return;
  Close();
}

void POP_SendEmail_Model::Close() {
  if (POP_SendEmail_View* view = m_View.get()) view->Close();
}

void POP_SendEmail_View::Awake() {
  m_Model = std::make_shared<POP_SendEmail_Model>(plat::Ref<POP_SendEmail_View>(this));
  initContext(m_Model);
}

void POP_SendEmail_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  if (!m_Model || args.empty()) return;
  m_Model->m_Receiver = Corvane::UI::ArgText(args[0]).value_or("");
  m_Model->m_ReceiverId = args.size() > 1 ? Corvane::UI::ArgText(args[1]).value_or("") : std::string();
  m_Model->RefreshPage();
}

void POP_SendEmail_View::Close() {
  hide();
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
