/*
 * Builds the waiting screen from its template and switches its parts on and off by child name. The
 * screen holds only a reference to the root object, so each call checks that the root still
 * exists. The close button reaches its action through a command context that the screen shares
 * with the root's data context.
 */
#include "ui/shell/ServerWaitScreen.h"

#include <utility>

#include "core/KestrionDebug.h"
#include "platform/ui/binding/DataContext.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/RunAction.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

ServerWaitScreen::Commands::Commands() {
  // The command reads close at the moment of the click, so the action can be replaced without
  // registering again; while it is empty, a click does nothing.
  registerCommand("Close", [this] { RunAction(close); });
}

std::unique_ptr<ServerWaitPopup> ServerWaitScreen::Make() {
  const std::string path = Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_ServerWait);
  plat::Ref<plat::GameObject> made =
      ResourcesLoader::loadInstance(path, plat::Ref<plat::GameObject>(Corvane::UI::UITopManager::OverlayRoot()));
  if (!made) {
    KestrionDebug::LogWarning("UI template " + path + " is missing");
    return nullptr;
  }
  made->transform().setLocalScale(plat::Vector3::one);
  return std::make_unique<ServerWaitScreen>(*made);
}

ServerWaitScreen::ServerWaitScreen(plat::GameObject& root) : root_(&root), commands_(std::make_shared<Commands>()) {
  plat::ui::DataContext* context = root.GetComponent<plat::ui::DataContext>();
  // Uses the data context the template brings, and adds one only when the root has none.
  if (!context) context = &root.AddComponent<plat::ui::DataContext>();
  context->SetContext(std::static_pointer_cast<plat::bind::Context>(commands_));
}

void ServerWaitScreen::SetActive(bool active) {
  if (plat::GameObject* root = root_.get()) root->SetActive(active);
}

bool ServerWaitScreen::IsActive() const {
  const plat::GameObject* root = root_.get();
  // False also when the root itself is active but one of its parents is not.
  return root && root->activeInHierarchy();
}

// Does nothing when the root is gone or has no child of that name.
void ServerWaitScreen::setChildActive(const char* name, bool active) const {
  if (plat::GameObject* root = root_.get()) {
    if (plat::GameObject* child = root->FindChild(name)) child->SetActive(active);
  }
}

void ServerWaitScreen::SetStateVisible(bool visible) { setChildActive("state", visible); }

void ServerWaitScreen::SetTipVisible(bool visible) { setChildActive("Tip", visible); }

void ServerWaitScreen::SetCloseAction(std::function<void()> action) { commands_->close = std::move(action); }
