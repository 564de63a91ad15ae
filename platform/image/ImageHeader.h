#pragma once
// The size of a PNG or JPEG picture read from its header alone: the PNG IHDR
// chunk, or the first baseline, extended or progressive JPEG frame (SOF0-SOF2).
// Nothing is decoded. Bytes from the network go through here, so every length
// is checked against what is there and each side is capped.
#include <string>
#include <string_view>

namespace plat::image {

struct ImageSize {
  int width = 0;
  int height = 0;
};

struct ImageHeader {
  enum class Format { None, Png, Jpeg };
  Format format = Format::None;
  ImageSize size;
  // Empty when the header was read and both sides lie within 1..maxSide.
  std::string error;

  bool ok() const { return error.empty(); }
};

inline constexpr int kDefaultMaxImageSide = 8192;

// Reads the header at the start of the bytes; never reads past them.
ImageHeader ReadImageHeader(std::string_view bytes, int maxSide = kDefaultMaxImageSide);

}  // namespace plat::image
