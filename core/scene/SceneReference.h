#pragma once
// The map from names to the shared objects of the "universe" scene (cameras,
// the home station, the strategic map, the star maps), through which the
// subsystems find them instead of searching the scene. Names are compared
// exactly ("avaCamera " with its trailing blank is a name of its own).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class SceneReference : public MonoSingleton<SceneReference> {
 public:
  // Sky box light types used here.
  static constexpr int kSkyboxNone = -1;
  static constexpr int kSkyboxBlack = 4;
  static constexpr float kStarMapPitch = 30.0f;

  // Set with the scene: the objects to register; entries may be empty.
  std::vector<plat::Ref<plat::GameObject>> references;
  // The registered objects by name, filled once when the instance wakes.
  std::map<std::string, plat::Ref<plat::GameObject>, std::less<>> refDic;

  // Registers the objects in array order, skipping empty entries. A name that
  // occurs twice is an error: registration stops there and the objects after
  // it are not registered.
  void Init() override;
  // Registers one more object under its name: a part of the scene built from its
  // own template after the scene woke. False, with an error, when the name is taken.
  bool Register(plat::GameObject& object);
  // The same under a name of its own: an object the scene shares that code made apart
  // from it (the UI root's camera, registered as "2dCamera").
  bool Register(std::string_view name, plat::GameObject& object);
  // Empties the map and forgets the references.
  void Release() override;

  // The object registered under the name, or null (also once it is destroyed).
  plat::GameObject* FindReference(std::string_view name) const;
  // Does nothing for a name that is not registered.
  void SetReferenceActive(std::string_view name, bool isVisible);
  // Shows or hides "HomeScene" and "AsteroidFields"; either way the camera
  // effects' highlight and blur end switched off.
  void SetMainSceneVisible(bool isVisible);
  // Does nothing without a "SelectStarMap"; otherwise shows or hides it and
  // sets the sky box (and, when showing, the orbit camera) to match.
  void SetSelectStarMapSceneVisible(bool isVisible);
  // The camera component of "2dCamera"; null when either is missing.
  template <class Camera>
  Camera* Get2DCamera() const {
    plat::GameObject* object = FindReference("2dCamera");
    return object ? object->GetComponent<Camera>() : nullptr;
  }

 private:
  bool add(std::string_view name, plat::GameObject& object);
};
