/*
 * Produces the picture a share sends: a solid-colour image is built in memory, encoded as PNG and
 * written to disk. The capture routine spreads this over two frames and passes the image on only
 * after the write has succeeded. Images are tightly packed, three bytes a pixel, and the encoder
 * depends on that layout.
 */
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
  // At least one pixel each way, so the row below is never empty and the copy loop always
  // advances.
  image->width = std::max(width, 1);
  image->height = std::max(height, 1);
  // One row filled pixel by pixel, the others copied from it.
  const std::size_t row = static_cast<std::size_t>(image->width) * 3;
  image->bytes.resize(row * static_cast<std::size_t>(image->height));
  for (std::size_t i = 0; i < row; ++i) image->bytes[i] = static_cast<char>(kFill[i % 3]);
  // Starts at the second row and steps by whole rows. A 2 x 2 image has 6-byte rows and 12 bytes,
  // so one copy is made, at offset 6.
  for (std::size_t at = row; at < image->bytes.size(); at += row) {
    std::copy_n(image->bytes.begin(), row, image->bytes.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return image;
}

std::optional<std::string> WritePng(const std::filesystem::path& path, const plat::ui::Image& image) {
  // The sizes are tested before the casts, since a negative one would turn into a huge unsigned
  // number. The byte count must match exactly because the encoder reads width x height x 3 bytes
  // without knowing the buffer's length.
  if (image.width < 1 || image.height < 1 ||
      image.bytes.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
    return "the image is not an RGB picture of its size";
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // Speed over size (the capture runs on the main thread), encoded once into room for
  // the largest result.
  png.flags = PNG_IMAGE_FLAG_FAST;
  // The macro computes its bound from the width, height and format, so those must be set by now.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string encoded(size, '\0');
  // On input size is the room available, on success the bytes written. The 0 after it keeps 8-bit
  // samples, and the 0 after the pixels means rows without padding.
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, image.bytes.data(), 0, nullptr)) {
    std::string why = png.message;
    png_image_free(&png);
    return "PNG encoding failed: " + why;
  }
  // Cuts off the unused room, which would otherwise end up in the file.
  encoded.resize(size);
  return plat::fileio::writeAtomically(path, encoded);
}

plat::Routine CaptureRoutine(std::string path, std::function<void(std::shared_ptr<const plat::ui::Image>)> done) {
  co_await plat::WaitForEndOfFrame{};
  std::shared_ptr<plat::ui::Image> image = TakeScreenImage(std::filesystem::path(path).filename().string());
  co_await plat::NextFrame{};
  // A failure ends the routine here, so done is not called and a caller waiting for it gets no
  // signal besides the log.
  if (std::optional<std::string> failed = WritePng(path, *image)) {
    plat::log::error(fmt::format("screenshot not saved to {}: {}", path, *failed));
    co_return;
  }
  if (done) done(std::move(image));
}

}  // namespace screen_capture
