#pragma once
// The waiting screen drawn on its template "POP_ServerWait" under the overlay
// root: the mask, the progress child "state" and the drop-line notice "Tip",
// whose button (command "Close" of the root's data context) runs the close
// action. The object dies with its scene; the waiting screen then makes a new
// one under the next scene's overlay.
#include <functional>
#include <memory>

#include "net/waiting/ServerWaitPopup.h"
#include "platform/bind/Context.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ServerWaitScreen final : public ServerWaitPopup {
 public:
  // A screen from the template under the overlay root; null (logged) when the
  // template is missing.
  static std::unique_ptr<ServerWaitPopup> Make();

  explicit ServerWaitScreen(plat::GameObject& root);

  void SetActive(bool active) override;
  bool IsActive() const override;
  void SetStateVisible(bool visible) override;
  void SetTipVisible(bool visible) override;
  void SetCloseAction(std::function<void()> action) override;
  bool Exists() const override { return static_cast<bool>(root_); }

  plat::GameObject* root() const { return root_.get(); }

 private:
  // The context of the notice's button.
  class Commands final : public plat::bind::Context {
   public:
    Commands();
    std::function<void()> close;
  };

  void setChildActive(const char* name, bool active) const;

  plat::Ref<plat::GameObject> root_;
  std::shared_ptr<Commands> commands_;
};
