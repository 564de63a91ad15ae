#pragma once
// DUIAdapter: pins a copy of a UI template to a scene object. The copy is filed under
// a layer of DUIManager and, every frame, placed at the object's projected screen
// position; it fades while the object is hidden behind other geometry and shrinks
// with the distance from the orbit camera.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/Template.h"
#include "ui/services/anchored/DUIManager.h"

class DUIAdapter;

// A component of the anchored object that wants the adapter once its copy exists: it
// answers whether it has the method named by the adapter's bindMethod.
class DUIBindTarget {
 public:
  virtual ~DUIBindTarget() = default;
  virtual bool OnDUIBind(std::string_view method, DUIAdapter& adapter) = 0;
};

class DUIAdapter : public plat::Behaviour {
 public:
  // Below this depth a hidden-when-close copy goes transparent.
  static constexpr float kHideDepth = 0.1f;
  // Below this depth the copy is parked and nothing else is done.
  static constexpr float kParkDepth = 0.3f;
  static constexpr plat::Vector3 kParkPosition{0.0f, 10000.0f, 0.0f};
  // Factor on the frame time of the glide toward the ideal transparency.
  static constexpr float kFadeSpeed = 10.0f;

  std::string bindMethod;
  std::shared_ptr<const plat::ui::Template> uiPerfab;
  DUIManager::UiTag root = DUIManager::UiTag::None;
  bool hideEffect = false;
  bool defaultActive = false;
  plat::Vector3 offset;
  bool useScaleEffect = false;
  float scaleOffset = 1.0f;
  plat::Ref<plat::GameObject> uiObj;
  bool ignoreZ = false;
  plat::Ref<plat::GameObject> AnchorTransfrom;
  bool isVisiable = true;
  float minAlpha = 0.2f;
  float minScale = 0.25f;
  float updateCD = 0.2f;
  float idealAlpha = 1.0f;

  DUIAdapter() = default;
  // A copy starts without the original's UI copy.
  DUIAdapter(const DUIAdapter& other);

  bool IsVisiable() const { return isVisiable; }
  // Also the default for the next start; showing makes the copy when it is missing.
  void IsVisiable(bool visible);
  // Makes the UI copy under its layer; false when the object is inactive, the copy
  // exists already, or no template or layer is set.
  bool init();

  float currentAlpha() const { return alpha_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  void testOcclusion(const plat::Vector3& screen);
  void setAlpha(float alpha);

  plat::Ref<plat::ui::Widget> rootWidget_;
  plat::Ref<plat::ui::UiCamera> uiCamera_;
  float alpha_ = 1.0f;
  float lastTest_ = 0.0f;
};
