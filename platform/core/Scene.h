#pragma once
// Scenes: the active scene's objects and the objects kept across scene changes.
// A scene is built by code registered under its name.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Engine;
class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::size_t rootCount() const { return roots_.size(); }
  std::vector<GameObject*> GetRootObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Lifecycle;
  friend class SceneManager;
  std::string name_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

// An asynchronous load as its requester sees it.
class SceneLoad {
 public:
  explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}
  const std::string& sceneName() const { return sceneName_; }
  // While false, a prepared load waits (progress 0.9) and holds the loads behind it.
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void setAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  // 0 when requested, 0.9 when prepared, 1 when the scene is active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // The name was not registered; the load is done and nothing changed.
  bool failed() const { return failed_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  bool allowSceneActivation_ = true;
  bool prepared_ = false;
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0.0f;
};

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // A second registration under the same name replaces the first.
  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;

  // Replaces the active scene's objects (the surviving ones stay) at the scene point of
  // the running frame, or at once when called between frames with nothing queued.
  // An unregistered name logs an error and changes nothing.
  void LoadScene(std::string_view name);
  // Prepared at the scene point of the frame it is requested in, activated at the scene
  // point of a later frame once allowed. Loads run in request order.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);

  Scene& activeScene() { return *active_; }
  const Scene& activeScene() const { return *active_; }
  // The objects kept across scene changes.
  Scene& persistentScene() { return *persistent_; }
  const Scene& persistentScene() const { return *persistent_; }

  // Keeps the object's whole tree (from its root) across scene changes.
  void DontDestroyOnLoad(GameObject& object);

 private:
  friend class Engine;
  struct Request {
    std::string name;
    std::shared_ptr<SceneLoad> load;  // null for LoadScene
  };
  void processRequests();
  void activate(const std::string& name);
  void destroyRoots(Scene& scene);
  void destroyAll();

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::deque<Request> requests_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
};

}  // namespace plat
