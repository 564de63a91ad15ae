#pragma once
// The overlay: a root object above the panels, placed in both scenes, under
// which the shared widgets live that any code may raise at any time: the
// warning banner, the confirmation dialog, the waiting screen, the success
// toast, the tooltip, the payment pop-up, the common dialog, the privacy-policy
// pop-up and the where-to-get-it list. Every operation is static. Each widget
// is built from its template the first time it is asked for and kept; a scene
// change destroys it with its scene, and the next request builds it again
// under the new scene's overlay root. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"

class Banner_View;
class Dialog_View;
class POP_CommonDialog;
class ServerWaitOverlay;
class TipInfo;

namespace Corvane::UI {

class UITopManager : public plat::Behaviour {
 public:
  // Becomes the overlay of the current scene when its object wakes.
  void Awake() override;

  // The overlay of the current scene, or null.
  static UITopManager* Instance();
  // Its object, the parent of the shared widgets (null without an overlay:
  // the widgets are then made at the scene's root).
  static plat::GameObject* OverlayRoot();

  // The warning banner with the text (looked up in the localisation table
  // unless hasTranslated); a click hides it and then runs the action. A
  // missing or blank text shows nothing and answers false.
  static bool popWarning(const std::string& msg, std::function<void()> action = {}, bool hasTranslated = false);
  // The confirmation dialog; a blank text shows nothing. When either button
  // text is empty both take the localised "POP_Dialog_no" and "POP_Dialog_yes".
  static void popDialog(const std::string& msg, std::function<void()> cancel, std::function<void()> action,
                        bool hasLocalized = false, bool isLogionOut = false, const std::string& leftBtnText = {},
                        const std::string& rightBtnText = {});
  static void HideDialog();

  // The process's waiting screen (shared with the network pump), drawn on the
  // overlay's template "POP_ServerWait".
  static std::shared_ptr<ServerWaitOverlay> WaitingScreen();
  static void PopServerWaiting(bool dropLine = false);
  static void HideServerWaiting();
  static bool IsShowServerWaiting();

  // The success toast with the text unchanged; an empty text shows nothing.
  static bool PopSucess(const std::string& msg);
  // The privacy-policy pop-up under the parent, handed both actions; it is not
  // shown here.
  static void popPolicy(std::function<void()> cancel, std::function<void()> action, plat::GameObject* parent);
  // Starts the real-money purchase of the goods (a row of the store) as the
  // account channel requires; empty goods do nothing.
  static void PopPayView(const std::any& goods);
  // The tooltip shown with the icon's sprite, the tip row (or none), the
  // blueprint text and the state.
  static void PopToolTip(plat::ui::Sprite* sprite, std::shared_ptr<const TipInfo> info, const std::string& tip,
                         std::int32_t flag);
  static void HideToolTip(const std::string& unused = {});
  static void ShowPOP_CommonDialog(const std::string& msg, const std::string& title = {},
                                   std::function<void()> action = {});
  // A new where-to-get-it list on every call.
  static void ShowWays(const UIArgs& args);

  // The widgets built so far in this scene (null when not built or destroyed).
  static plat::GameObject* warningObj();
  static Banner_View* warningView();
  static plat::GameObject* DialogObj();
  static Dialog_View* DialogView();
  static plat::GameObject* commonDialogObj();
  static POP_CommonDialog* commonDialog();
  static plat::GameObject* successObj();
  static plat::GameObject* payObj();
  static plat::GameObject* toolTipObj();
  static plat::GameObject* policyObj();

  // Forgets every widget and installs the waiting screen's pop-up anew. For tests only.
  static void ResetForTests();
};

}  // namespace Corvane::UI
