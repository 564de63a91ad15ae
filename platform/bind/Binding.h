#pragma once
// Bindings: what a widget keeps to follow the value, list or command at a path
// of its context. A binding follows the path as the model changes: when a
// property along "Owner.Name" gets another context, the binding moves to that
// context's Name and reports its value. Destroying the binding unsubscribes it;
// a context or property that dies first leaves the binding empty, never dangling.
// Paths here carry no depth prefix (take it off with GetCleanPath).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Lifeline.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/bind/Value.h"

namespace plat::bind {

namespace detail {
// Resolves a dotted path down to the context that holds its last name, watching
// each property along the way so that the path is resolved anew when one changes.
class PathFollower {
 public:
  PathFollower(const PathFollower&) = delete;
  PathFollower& operator=(const PathFollower&) = delete;

  const std::string& path() const { return path_; }

 protected:
  PathFollower(Context* root, std::string_view path);
  // The same path from another root, resolved there at once.
  void setRoot(Context* root);
  virtual ~PathFollower() = default;

  // Walks the path and calls retarget as its last act. The derived constructor calls it.
  void resolve();
  // Logs once per binding that a name of the path is unknown.
  void reportMissing();
  // The context that holds the last name (null when the path leads nowhere) and that name.
  virtual void retarget(Context* owner, std::string_view name) = 0;

 private:
  Handle<Context> root_;
  std::string path_;
  std::vector<Subscription> along_;
  bool reported_ = false;
};
}  // namespace detail

class PropertyBinding final : private detail::PathFollower {
 public:
  using OnValue = std::function<void(const Value& value)>;

  // Reports the current value at once (empty while the path does not resolve),
  // then after every change of the property or of the path.
  PropertyBinding(Context* context, std::string_view path, OnValue onValue);

  using PathFollower::path;
  // Follows the same path from another context: reports its value there, as a new
  // binding to it would.
  void follow(Context* context) { setRoot(context); }
  bool resolved() const { return target_.get() != nullptr; }
  // Empty while unresolved.
  Value value() const;
  // Writes a widget's value into the property (two-way widgets). False while
  // unresolved, or with a warning when the value does not convert.
  bool set(const Value& value);

 private:
  void retarget(Context* owner, std::string_view name) override;
  void deliver();

  // Shared so that a callback that destroys this binding finishes safely.
  std::shared_ptr<const OnValue> onValue_;
  Handle<PropertyBase> target_;
  Subscription targetChanged_;
};

class CollectionBinding final : private detail::PathFollower {
 public:
  // The list to show from scratch: at once, and whenever the path leads to another
  // list; null while it leads to none.
  using OnReset = std::function<void(CollectionBase* collection)>;
  using OnChange = std::function<void(const CollectionChange& change)>;

  CollectionBinding(Context* context, std::string_view path, OnReset onReset, OnChange onChange);

  using PathFollower::path;
  CollectionBase* collection() const { return target_.get(); }

 private:
  void retarget(Context* owner, std::string_view name) override;

  std::shared_ptr<const OnReset> onReset_;
  std::shared_ptr<const OnChange> onChange_;
  Handle<CollectionBase> target_;
  Subscription targetChanged_;
};

// A button's command: looked up anew at every click.
class CommandBinding {
 public:
  CommandBinding(Context* context, std::string_view path);

  const std::string& path() const { return path_; }
  // Runs the command the path names now. Without it (unknown name, context gone)
  // logs a warning, does nothing and answers false.
  bool invoke() const;

 private:
  Handle<Context> root_;
  std::string path_;
};

}  // namespace plat::bind
