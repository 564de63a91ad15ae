#pragma once
// The UI camera's tooltip probe: while a finger rests on an icon sprite, that icon's
// tooltip shows after a short hold; it hides when the finger lifts or slides away.
// Blueprint-box icons show the text their BMTip carries. It sits on the UI camera's
// object and looks at what that camera's hit test finds under the finger.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"

class BMTip;
class TipInfo;

class TB2DOrbit : public plat::Behaviour {
 public:
  plat::Ref<plat::ui::UiCamera> cam;
  float time = 0.0f;
  // Where the hold began; zero: no hold.
  plat::Vector3 lastPos;
  float duration = 0.1f;
  float moveTolerance = 5.0f;
  plat::Ref<plat::ui::Sprite> curSprite;
  plat::Ref<BMTip> bmTip;
  std::shared_ptr<const TipInfo> curTipInfo;
  std::string curIconName;
  std::string tip;
  bool isShow = false;

  // The blueprint-box icons: "IC_bluemap_random1" to 7, "IC_bluemap_appoint6" and 7.
  static bool IsExist(std::string_view name);
  // Hides the tooltip shown and drops the hold.
  void ReSetState();

  void Start() override;
  void Update() override;

 private:
  // False when the hits of this frame are not examined further.
  bool Examine(plat::GameObject& object);
};
