#include "player/host/ScreenCapture.h"

#include <png.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/sys/FileIo.h"
#include "platform/ui/Screen.h"

namespace screen_capture {

std::shared_ptr<plat::ui::Image> TakeScreenImage(std::string name) {
  return BlankImage(std::move(name), plat::ui::Screen::width(), plat::ui::Screen::height());
}

std::shared_ptr<plat::ui::Image> BlankImage(std::string name, int width, int height) {
  auto image = std::make_shared<plat::ui::Image>();
  image->name = std::move(name);
  image->width = std::max(width, 1);
  image->height = std::max(height, 1);
  const std::size_t pixels = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
  image->bytes.resize(pixels * 3);
  for (std::size_t i = 0; i < pixels; ++i) {
    for (std::size_t c = 0; c < 3; ++c) image->bytes[i * 3 + c] = static_cast<char>(kFill[c]);
  }
  return image;
}

std::optional<std::string> WritePng(const std::filesystem::path& path, const plat::ui::Image& image) {
  if (image.width < 1 || image.height < 1 ||
      image.bytes.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
    return "the image is not an RGB picture of its size";
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call measures, the second encodes.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.bytes.data(), 0, nullptr)) {
    std::string why = png.message;
    png_image_free(&png);
    return "PNG encoding failed: " + why;
  }
  std::string encoded(size, '\0');
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, image.bytes.data(), 0, nullptr)) {
    std::string why = png.message;
    png_image_free(&png);
    return "PNG encoding failed: " + why;
  }
  encoded.resize(size);
  return plat::fileio::writeAtomically(path, encoded);
}

plat::Routine CaptureRoutine(std::string path, std::function<void(std::shared_ptr<const plat::ui::Image>)> done) {
  co_await plat::WaitForEndOfFrame{};
  std::shared_ptr<plat::ui::Image> image = TakeScreenImage(std::filesystem::path(path).filename().string());
  co_await plat::NextFrame{};
  if (std::optional<std::string> failed = WritePng(path, *image)) {
    plat::log::error(fmt::format("screenshot not saved to {}: {}", path, *failed));
    co_return;
  }
  if (done) done(std::move(image));
}

}  // namespace screen_capture
