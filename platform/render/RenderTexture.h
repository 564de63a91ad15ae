#pragma once
// Render targets as state (nothing is drawn): temporary targets rented from a pool and
// given back, the active target, clears, copies through a material, cameras drawing
// into a target, and readable pictures read from the active target. Each operation is
// written to a short call log (the last kLogSize entries) that tests and benches read.
// Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace plat {

class GameObject;
class Material;

enum class RenderTextureFormat { ARGB32, Depth };
enum class TextureFormat { RGBA32, RGB24 };

class RenderTexture {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format);

  const int width;
  const int height;
  // Bits of the depth buffer (0, 16, 24 or 32 as asked).
  const int depth;
  const RenderTextureFormat format;
  // "RT <n> <w>x<h>", unique in the process.
  const std::string name;
  // The colour last cleared to, and whether anything was drawn since.
  Color clearedTo{0.0f, 0.0f, 0.0f, 0.0f};
  std::int32_t draws = 0;

  // A free pooled target of that description, else a new one; rented until given back.
  // Sizes below 1 are taken as 1 (with a warning).
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                     RenderTextureFormat format = RenderTextureFormat::ARGB32);
  // Gives a rented target back to the pool. Null does nothing; a target that is not
  // rented is ignored with a warning.
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);
  // Targets rented and not given back.
  static std::size_t temporaryCount();
  // Targets ever made by GetTemporary (rented or pooled).
  static std::size_t madeCount();

  // The target drawn into; null is the screen.
  static const std::shared_ptr<RenderTexture>& active();
  static void setActive(std::shared_ptr<RenderTexture> target);

  // Empties the pool, the active target and the log.
  static void ResetForTests();
};

// A readable picture: size and format, its pixels read from the active target.
class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format, bool mipChain);

  const int width;
  const int height;
  const TextureFormat format;
  const bool mipChain;
  // The target last read from (its name) and whether the pixels were applied since.
  std::string readFrom;
  bool applied = false;

  // Reads a width x height block of the active target (the screen when none); a block
  // larger than either side is cut to it, with a warning.
  void ReadPixels(int width, int height);
  void Apply();
};

namespace Graphics {
// Copies src into dst through the material (its "_MainTex" set to src) or plainly.
void Blit(const RenderTexture& src, RenderTexture& dst, Material* material = nullptr);
// Clears the active target (the screen when none).
void Clear(bool clearDepth, bool clearColor, const Color& background);
// The camera on the object draws into the target (the screen when null).
void Render(const GameObject& camera, const std::shared_ptr<RenderTexture>& target);
}  // namespace Graphics

namespace RenderLog {
inline constexpr std::size_t kLogSize = 256;
// The last operations, oldest first ("rent RT 1 1280x720", "blit RT 1 -> RT 3 with M").
std::vector<std::string> calls();
void clear();
}  // namespace RenderLog

}  // namespace plat
