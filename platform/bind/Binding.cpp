/*
 * Connects callbacks to properties, lists and commands found by dotted path. PathFollower walks
 * the path, subscribes to each property on the way and hands the last owner and name to the
 * derived class's retarget, which swaps its target and subscription and then reports. A change
 * along the way runs the whole walk again. Commands skip this and hand their path to the root
 * context when invoked.
 */
#include "platform/bind/Binding.h"

#include <utility>

#include "platform/bind/MissingPathScope.h"
#include "platform/log/Log.h"

namespace plat::bind {

namespace detail {

// Does not resolve here: retarget is virtual and the derived part does not exist yet, so each
// derived constructor calls resolve once its callbacks are set.
PathFollower::PathFollower(Context* root, std::string_view path)
    : root_(root ? root->handle() : Handle<Context>()), path_(path) {}

void PathFollower::setRoot(Context* root) {
  root_ = root ? root->handle() : Handle<Context>();
  reported_ = false;  // as a new binding would, it reports an unknown name again
  resolve();
}

// For "A.B.C" it watches A on the root, then B on A's context, and calls retarget with B's context
// and "C". A property that holds no context ends the walk without a warning, and retarget then
// gets a null owner.
void PathFollower::resolve() {
  along_.clear();
  Context* context = root_.get();
  std::string_view rest = path_;
  for (std::size_t dot = rest.find('.'); context && dot != std::string_view::npos; dot = rest.find('.')) {
    PropertyBase* holder = context->FindProperty(rest.substr(0, dot));
    if (!holder) {
      reportMissing();
      context = nullptr;
      break;
    }
    along_.push_back(holder->onChanged([this] { resolve(); }));
    // The holder keeps the nested context alive after this copy goes.
    Value held = holder->value();
    const ObjectRef* object = std::get_if<ObjectRef>(&held);
    context = object ? object->context().get() : nullptr;
    rest.remove_prefix(dot + 1);
  }
  retarget(context, rest);
}

void PathFollower::reportMissing() {
  if (reported_) return;
  reported_ = true;
  if (!MissingPathScope::Take(path_)) plat::log::warning("Binding path not found: " + path_);
}

}  // namespace detail

PropertyBinding::PropertyBinding(Context* context, std::string_view path, OnValue onValue)
    : PathFollower(context, path), onValue_(std::make_shared<const OnValue>(std::move(onValue))) {
  resolve();
}

Value PropertyBinding::value() const {
  PropertyBase* target = target_.get();
  return target ? target->value() : Value{};
}

bool PropertyBinding::set(const Value& value) {
  PropertyBase* target = target_.get();
  if (!target) return false;
  if (!target->setValue(value)) {
    plat::log::warning("Cannot convert the value \"" + toText(value) + "\" for binding: " + path());
    return false;
  }
  return true;
}

// A null owner is not reported here, since resolve has already dealt with it. deliver comes last
// because the callback may destroy this binding, after which no member may be touched.
void PropertyBinding::retarget(Context* owner, std::string_view name) {
  PropertyBase* target = owner ? owner->FindProperty(name) : nullptr;
  if (owner && !target) reportMissing();
  target_ = target ? target->handle() : Handle<PropertyBase>();
  targetChanged_ = target ? target->onChanged([this] { deliver(); }) : Subscription();
  deliver();
}

void PropertyBinding::deliver() {
  std::shared_ptr<const OnValue> onValue = onValue_;
  if (*onValue) (*onValue)(value());
}

CollectionBinding::CollectionBinding(Context* context, std::string_view path, OnReset onReset, OnChange onChange)
    : PathFollower(context, path),
      onReset_(std::make_shared<const OnReset>(std::move(onReset))),
      onChange_(std::make_shared<const OnChange>(std::move(onChange))) {
  resolve();
}

void CollectionBinding::retarget(Context* owner, std::string_view name) {
  CollectionBase* target = owner ? owner->FindCollection(name) : nullptr;
  if (owner && !target) reportMissing();
  target_ = target ? target->handle() : Handle<CollectionBase>();
  // Captures the shared callback rather than this, so the callback stays alive while it runs even
  // if it destroys the binding.
  targetChanged_ = target ? target->onChanged([onChange = onChange_](const CollectionChange& change) {
    if (*onChange) (*onChange)(change);
  })
                          : Subscription();
  std::shared_ptr<const OnReset> onReset = onReset_;
  if (*onReset) (*onReset)(target);
}

CommandBinding::CommandBinding(Context* context, std::string_view path)
    : root_(context ? context->handle() : Handle<Context>()), path_(path) {}

bool CommandBinding::invoke() const {
  Context* context = root_.get();
  if (!context) {
    plat::log::warning("Unknown command: " + path_);
    return false;
  }
  return context->Invoke(path_);
}

}  // namespace plat::bind
