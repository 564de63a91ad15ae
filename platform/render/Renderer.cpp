/*
 * Holds the materials, bounds and line points of renderers. materials_ and owned_ run in parallel,
 * one flag per slot, so every method that changes the number of materials must change both. The
 * flag decides whether materials() still has to replace a slot with an instance.
 */
#include "platform/render/Renderer.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Visibility.h"

namespace plat {

// Visibility state is not copied, so a copy starts unseen and unforced.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), localBounds(other.localBounds), materials_(other.materials_), owned_(other.materials_.size(), false) {}

void Renderer::OnEnable() { Visibility::Install(engine()); }

Bounds Renderer::bounds() const {
  const Transform& pose = transform();
  const Matrix4x4 world = Matrix4x4::TRS(pose.position(), pose.rotation(), pose.lossyScale());
  Bounds box;
  box.center = world.MultiplyPoint3x4(localBounds.center);
  // Absolute values make the box enclose the turned shape: extents (2, 1, 0) turned 90 degrees
  // about z become (1, 2, 0).
  for (int row = 0; row < 3; ++row) {
    box.extents[row] = std::fabs(world.at(row, 0)) * localBounds.extents.x +
                       std::fabs(world.at(row, 1)) * localBounds.extents.y +
                       std::fabs(world.at(row, 2)) * localBounds.extents.z;
  }
  return box;
}

void Renderer::setSharedMaterials(MaterialList materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  materials_.front() = std::move(material);
  owned_.front() = false;
}

const MaterialList& Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    // Skipping owned slots makes repeated reads return the same instance; null slots stay null.
    if (owned_[i] || !materials_[i]) continue;
    materials_[i] = materials_[i]->Instance();
    owned_[i] = true;
  }
  return materials_;
}

void Renderer::setMaterials(MaterialList materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), true);
}

std::shared_ptr<Material> Renderer::material() {
  // Instances every shared slot, not just the first.
  const MaterialList& own = materials();
  return own.empty() ? nullptr : own.front();
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
  setSharedMaterial(std::move(material));
  // setSharedMaterial leaves at least one slot, so front() is valid here, and its false flag is
  // overridden.
  owned_.front() = true;
}

void LineRenderer::setPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    log::warning("LineRenderer position " + std::to_string(index) + " is outside its " +
                 std::to_string(positionCount()) + " points");
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero;
  return positions_[static_cast<std::size_t>(index)];
}

}  // namespace plat
