/*
 * Finds the pixel size of a PNG or JPEG by testing its first bytes and handing them to the reader
 * for that format. The PNG reader looks at fixed offsets, while the JPEG reader hops from segment
 * to segment until a frame header turns up. Both end in the same check of area and size limit, and
 * a failure comes back as an error text with the size left at 0 by 0.
 */
#include "platform/image/ImageHeader.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace plat::image {

namespace {

// The caller must have checked that at + count lies within the bytes. The unsigned cast keeps a
// byte of 0x80 or more from being sign-extended over the higher bits; 0x01 0x2C gives 300.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

ImageHeader failed(ImageHeader::Format format, std::string error) {
  ImageHeader header;
  header.format = format;
  header.error = std::move(error);
  return header;
}

ImageHeader sized(ImageHeader::Format format, std::uint32_t width, std::uint32_t height, int maxSide) {
  ImageHeader header;
  header.format = format;
  // The limits are tested while the sides are still unsigned: a PNG width of 0xFFFFFFFF is refused
  // here, where a cast first could have made it -1.
  if (width == 0 || height == 0) {
    header.error = "picture without area";
  } else if (width > static_cast<std::uint32_t>(maxSide) || height > static_cast<std::uint32_t>(maxSide)) {
    header.error = "picture larger than " + std::to_string(maxSide) + " on a side";
  } else {
    header.size = {static_cast<int>(width), static_cast<int>(height)};
  }
  return header;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

ImageHeader readPng(std::string_view bytes, int maxSide) {
  // Signature, then the first chunk: 4 bytes length (13), "IHDR", width, height.
  if (bytes.size() < 24) return failed(ImageHeader::Format::Png, "PNG header cut short");
  if (bigEndian(bytes, 8, 4) != 13 || bytes.substr(12, 4) != "IHDR") {
    return failed(ImageHeader::Format::Png, "PNG without IHDR first");
  }
  return sized(ImageHeader::Format::Png, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4), maxSide);
}

// Markers without a length field: TEM and RST0-7 (SOI and EOI are handled apart).
bool standalone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

ImageHeader readJpeg(std::string_view bytes, int maxSide) {
  std::size_t at = 2;  // past SOI
  while (true) {
    // Fill bytes (0xFF runs) may come before a marker.
    while (at < bytes.size() && byteAt(bytes, at) == 0xFF && at + 1 < bytes.size() && byteAt(bytes, at + 1) == 0xFF) {
      ++at;
    }
    if (at + 2 > bytes.size()) return failed(ImageHeader::Format::Jpeg, "JPEG ends before a frame header");
    if (byteAt(bytes, at) != 0xFF) return failed(ImageHeader::Format::Jpeg, "JPEG segment without a marker");
    const std::uint8_t marker = byteAt(bytes, at + 1);
    if (standalone(marker)) {
      at += 2;
      continue;
    }
    // Start of scan (0xDA) ends the search, since coded data follows it and lengths no longer lead
    // from marker to marker.
    if (marker == 0xD9 || marker == 0xDA || marker == 0xD8 || marker == 0x00) {
      return failed(ImageHeader::Format::Jpeg, "JPEG without a frame header before its data");
    }
    if (at + 4 > bytes.size()) return failed(ImageHeader::Format::Jpeg, "JPEG ends before a frame header");
    const std::size_t length = bigEndian(bytes, at + 2, 2);
    if (length < 2) return failed(ImageHeader::Format::Jpeg, "JPEG segment of a bad length");
    if (marker >= 0xC0 && marker <= 0xC2) {
      // Length, precision, height, width.
      if (length < 7 || at + 9 > bytes.size()) return failed(ImageHeader::Format::Jpeg, "JPEG frame header cut short");
      return sized(ImageHeader::Format::Jpeg, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2), maxSide);
    }
    // 0xC4, 0xC8 and 0xCC lie among the frame markers but are not frames, so they are skipped by
    // length.
    if (marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      return failed(ImageHeader::Format::Jpeg, "JPEG of an unsupported coding");
    }
    // The length counts its own two bytes but not the marker: from offset 2, a length of 16 leads
    // to 20. A jump past the end is caught at the top of the loop.
    at += 2 + length;
  }
}

}  // namespace

ImageHeader ReadImageHeader(std::string_view bytes, int maxSide) {
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) return readPng(bytes, maxSide);
  if (bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8) return readJpeg(bytes, maxSide);
  return failed(ImageHeader::Format::None, "neither a PNG nor a JPEG picture");
}

}  // namespace plat::image
