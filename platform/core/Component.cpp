/*
 * Both getters read through gameObject_, which is null until the component is attached.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace plat {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

}  // namespace plat
