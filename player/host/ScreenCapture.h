#pragma once
// Screen capture for sharing. Nothing is drawn on this client, so a capture is a
// solid-colour RGB image of the screen's size, written as a PNG file. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/ui/Texture.h"

namespace screen_capture {

// The colour every capture is filled with (red, green, blue).
inline constexpr unsigned char kFill[3] = {0x1e, 0x2a, 0x3c};

// A capture of the screen as it is now: plat::ui::Screen's size, 8-bit RGB rows from
// the top, every pixel kFill.
std::shared_ptr<plat::ui::Image> TakeScreenImage(std::string name);
// A width x height RGB image, every pixel kFill (sizes below 1 taken as 1).
std::shared_ptr<plat::ui::Image> BlankImage(std::string name, int width, int height);

// Encodes the RGB image as PNG and replaces the file at path with it; the reason when
// the image is malformed, the encoding fails or the file cannot be written.
std::optional<std::string> WritePng(const std::filesystem::path& path, const plat::ui::Image& image);

// The screenshot routine: takes the image at the end of the frame it starts in, one
// frame later writes it to path and hands it to done. A failed write logs an error and
// hands nothing on.
plat::Routine CaptureRoutine(std::string path, std::function<void(std::shared_ptr<const plat::ui::Image>)> done);

}  // namespace screen_capture
