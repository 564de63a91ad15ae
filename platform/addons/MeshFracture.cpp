/*
 * Records shatters of a model, or throws when the effect is inactive or a failure was requested.
 */
#include "platform/addons/MeshFracture.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace plat::addons {

void MeshFracture::CrackedExplosion(const GameObject& target) {
  if (failure_) {
    std::string why = std::move(*failure_);
    // Moving the text out leaves the optional engaged, so without this reset later shatters would
    // throw too.
    failure_.reset();
    throw std::runtime_error("MeshFracture: " + why);
  }
  if (!isActiveAndEnabled()) throw std::runtime_error("MeshFracture: the effect is not active");
  shatters_.push_back({target.name(), transform().position(), Engine::current().time().frameCount()});
}

}  // namespace plat::addons
