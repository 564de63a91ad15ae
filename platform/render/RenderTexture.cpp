/*
 * Tracks render targets and the operations on them as plain records, with one process-wide Pool
 * behind all of it. GetTemporary and ReleaseTemporary move targets between the free and rented
 * lists, setActive chooses what Clear and ReadPixels work on, and Blit and Render are told their
 * target directly. These operations also append a line to a bounded log, so the order of calls can
 * be checked afterwards.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/ui/Screen.h"

namespace plat {

namespace {

// A target made by GetTemporary sits in one of the two lists, free or rented, and the pool's
// pointer keeps it alive between rents.
struct Pool {
  std::vector<std::shared_ptr<RenderTexture>> free;
  std::vector<std::shared_ptr<RenderTexture>> rented;
  std::shared_ptr<RenderTexture> active;
  std::deque<std::string> log;
  // Number of the last target constructed. Targets built directly, without GetTemporary, take
  // numbers from it too.
  std::size_t serial = 0;
};

Pool& pool() {
  static Pool state;
  return state;
}

void logCall(std::string call) {
  auto& log = pool().log;
  // Dropping the oldest line before adding the new one keeps the log at kLogSize entries at most.
  if (log.size() == RenderLog::kLogSize) log.pop_front();
  log.push_back(std::move(call));
}

std::string targetName(const RenderTexture* target) { return target ? target->name : std::string("screen"); }

int atLeastOne(int size, const char* what) {
  if (size >= 1) return size;
  log::warning(fmt::format("render target {} {} taken as 1", what, size));
  return 1;
}

}  // namespace

RenderTexture::RenderTexture(int w, int h, int d, RenderTextureFormat f)
    : width(w), height(h), depth(d), format(f), name(fmt::format("RT {} {}x{}", ++pool().serial, w, h)) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int w, int h, int d, RenderTextureFormat f) {
  // Sizes are corrected before the search, so a request for 0x0 can reuse a pooled 1x1 target.
  w = atLeastOne(w, "width");
  h = atLeastOne(h, "height");
  Pool& p = pool();
  // All four properties must match exactly, as they are const and a target cannot be adapted. A
  // reused target keeps its name, clearedTo and draws from its earlier rent.
  auto match = std::find_if(p.free.begin(), p.free.end(), [&](const auto& t) {
    return t->width == w && t->height == h && t->depth == d && t->format == f;
  });
  std::shared_ptr<RenderTexture> target;
  if (match != p.free.end()) {
    target = *match;
    p.free.erase(match);
  } else {
    target = std::make_shared<RenderTexture>(w, h, d, f);
  }
  p.rented.push_back(target);
  logCall("rent " + target->name);
  return target;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& target) {
  if (!target) return;
  Pool& p = pool();
  auto it = std::find(p.rented.begin(), p.rented.end(), target);
  // Giving a target back twice ends here, as the first time took it out of rented. This keeps it
  // from entering the free list twice and being rented to two callers.
  if (it == p.rented.end()) {
    log::warning("render target " + target->name + " given back but not rented");
    return;
  }
  p.rented.erase(it);
  p.free.push_back(target);
  if (p.active == target) p.active.reset();
  logCall("give back " + target->name);
}

std::size_t RenderTexture::temporaryCount() { return pool().rented.size(); }

// Targets only move between the two lists, so the sum grows only when GetTemporary makes a new
// one.
std::size_t RenderTexture::madeCount() { return pool().free.size() + pool().rented.size(); }

const std::shared_ptr<RenderTexture>& RenderTexture::active() { return pool().active; }

void RenderTexture::setActive(std::shared_ptr<RenderTexture> target) {
  // Logged first, because the move below leaves target empty.
  logCall("activate " + targetName(target.get()));
  pool().active = std::move(target);
}

// Targets that callers still hold stay alive but are no longer known to the pool, and numbering
// starts again at "RT 1".
void RenderTexture::ResetForTests() {
  Pool& p = pool();
  p.free.clear();
  p.rented.clear();
  p.active.reset();
  p.log.clear();
  p.serial = 0;
}

Texture2D::Texture2D(int w, int h, TextureFormat f, bool mips)
    : width(std::max(w, 1)), height(std::max(h, 1)), format(f), mipChain(mips) {}

void Texture2D::ReadPixels(int w, int h) {
  const RenderTexture* from = RenderTexture::active().get();
  const int haveW = from ? from->width : ui::Screen::width();
  const int haveH = from ? from->height : ui::Screen::height();
  if (w > haveW || h > haveH) {
    // Each side is cut on its own: 100x50 asked of a 64x64 target reads 64x50.
    log::warning(fmt::format("pixels read {}x{} cut to {}x{}", w, h, std::min(w, haveW), std::min(h, haveH)));
  }
  readFrom = targetName(from);
  // A new read makes an earlier Apply out of date.
  applied = false;
  logCall(fmt::format("read {}x{} from {}", std::min(w, haveW), std::min(h, haveH), readFrom));
}

void Texture2D::Apply() {
  applied = true;
  logCall("apply");
}

namespace Graphics {

void Blit(const RenderTexture& src, RenderTexture& dst, Material* material) {
  // The material keeps this texture name after the copy.
  if (material) material->SetTexture("_MainTex", src.name);
  ++dst.draws;
  logCall("blit " + src.name + " -> " + dst.name + (material ? " with " + material->name : std::string()));
}

void Clear(bool clearDepth, bool clearColor, const Color& background) {
  RenderTexture* target = pool().active.get();
  // Only a colour clear of a real target changes state. Clearing the screen, or depth alone, just
  // leaves a log line.
  if (target && clearColor) {
    target->clearedTo = background;
    target->draws = 0;
  }
  logCall(fmt::format("clear {}{}{}", targetName(target), clearDepth ? " depth" : "", clearColor ? " colour" : ""));
}

void Render(const GameObject& camera, const std::shared_ptr<RenderTexture>& target) {
  if (target) ++target->draws;
  logCall("render " + camera.name() + " -> " + targetName(target.get()));
}

}  // namespace Graphics

namespace RenderLog {

std::vector<std::string> calls() { return {pool().log.begin(), pool().log.end()}; }

void clear() { pool().log.clear(); }

}  // namespace RenderLog

}  // namespace plat
