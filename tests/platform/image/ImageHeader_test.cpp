/*
 * Feeds PNG and JPEG headers to the size reader, two from real files and the rest assembled byte
 * by byte, and checks format, size and refusal. Small helpers build the pieces, so a case can cut,
 * swap or enlarge a single field.
 */
#include "platform/image/ImageHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using plat::image::ImageHeader;
using plat::image::ReadImageHeader;

std::string readFile(const std::string& name) {
  // Binary mode keeps the bytes unchanged. A missing file reads as an empty string, which then
  // fails its case on the format.
  std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/images/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string bigEndian(std::uint32_t value, int bytes) {
  std::string out;
  // Highest byte first: 640 in two bytes gives 02 80.
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

std::string pngHeader(std::uint32_t width, std::uint32_t height, std::string_view chunk = "IHDR") {
  // The chunk length of 13 is two 4-byte sizes plus 5 bytes of settings. The explicit literal
  // lengths keep the zero bytes, at which a plain C string would end. No checksum follows.
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + std::string(chunk) + bigEndian(width, 4) +
         bigEndian(height, 4) + std::string("\x08\x02\x00\x00\x00", 5);
}

std::string segment(std::uint8_t marker, const std::string& body) {
  // A JPEG segment's length counts its own two bytes, so a body of 14 is written as 16.
  return std::string("\xFF", 1) + static_cast<char>(marker) + bigEndian(static_cast<std::uint32_t>(body.size() + 2), 2) + body;
}

std::string frame(std::uint8_t marker, std::uint32_t width, std::uint32_t height) {
  // JPEG stores the height before the width, the reverse of PNG and of this function's parameters.
  return segment(marker, std::string("\x08", 1) + bigEndian(height, 2) + bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4));
}

const std::string kSoi("\xFF\xD8", 2);
const std::string kApp0 = segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));

TEST(ImageHeader, SizesOfHeadersAndTheirFaults) {
  struct Case {
    const char* what;
    std::string bytes;
    ImageHeader::Format format;
    int width, height;  // 0, 0: refused
  };
  // A refused image keeps the format its signature showed; only its size becomes 0. The cuts fall
  // inside the size: 20 bytes of PNG end just after the width, and 7 bytes of a JPEG frame end
  // just after the height. A width of 0xFFFFFFFF would turn into -1 in a signed int and slip under
  // an upper limit.
  const Case cases[] = {
      {"png file", readFile("advert_4x2.png"), ImageHeader::Format::Png, 4, 2},
      {"jpeg file, progressive", readFile("advert_6x3_progressive.jpg"), ImageHeader::Format::Jpeg, 6, 3},
      {"png at the cap", pngHeader(8192, 8192), ImageHeader::Format::Png, 8192, 8192},
      {"png over the cap", pngHeader(8193, 10), ImageHeader::Format::Png, 0, 0},
      {"png of 4 G wide", pngHeader(0xFFFFFFFF, 10), ImageHeader::Format::Png, 0, 0},
      {"png without width", pngHeader(0, 10), ImageHeader::Format::Png, 0, 0},
      {"png cut in IHDR", pngHeader(4, 2).substr(0, 20), ImageHeader::Format::Png, 0, 0},
      {"png with another chunk first", pngHeader(4, 2, "tEXt"), ImageHeader::Format::Png, 0, 0},
      {"jpeg baseline after APP0", kSoi + kApp0 + frame(0xC0, 640, 480), ImageHeader::Format::Jpeg, 640, 480},
      {"jpeg extended", kSoi + frame(0xC1, 7, 9), ImageHeader::Format::Jpeg, 7, 9},
      {"jpeg with fill bytes", kSoi + "\xFF\xFF\xFF" + frame(0xC2, 3, 5).substr(1), ImageHeader::Format::Jpeg, 3, 5},
      {"jpeg over the cap", kSoi + frame(0xC0, 9000, 5), ImageHeader::Format::Jpeg, 0, 0},
      {"jpeg lossless", kSoi + frame(0xC3, 7, 9), ImageHeader::Format::Jpeg, 0, 0},
      {"jpeg data before a frame", kSoi + segment(0xDA, "xx") + frame(0xC0, 7, 9), ImageHeader::Format::Jpeg, 0, 0},
      {"jpeg segment past the end", kSoi + "\xFF\xE0\xFF\xF0" + frame(0xC0, 7, 9), ImageHeader::Format::Jpeg, 0, 0},
      {"jpeg frame cut short", kSoi + frame(0xC0, 7, 9).substr(0, 7), ImageHeader::Format::Jpeg, 0, 0},
      {"jpeg length below two", kSoi + "\xFF\xE0\x00\x01", ImageHeader::Format::Jpeg, 0, 0},
      {"jpeg of no marker", kSoi + "ab", ImageHeader::Format::Jpeg, 0, 0},
      {"text", "<html>not found</html>", ImageHeader::Format::None, 0, 0},
      {"nothing", "", ImageHeader::Format::None, 0, 0},
  };
  for (const Case& c : cases) {
    const ImageHeader header = ReadImageHeader(c.bytes);
    EXPECT_EQ(header.format, c.format) << c.what;
    // The width doubles as the expected verdict, with 0 standing for refused.
    EXPECT_EQ(header.ok(), c.width != 0) << c.what << ": " << header.error;
    EXPECT_EQ(header.size.width, c.width) << c.what;
    EXPECT_EQ(header.size.height, c.height) << c.what;
  }
}

TEST(ImageHeader, TheCapIsTheCallers) {
  EXPECT_FALSE(ReadImageHeader(pngHeader(300, 20), 256).ok());
  // The limit is inclusive: 256 passes under a cap of 256.
  EXPECT_TRUE(ReadImageHeader(pngHeader(256, 20), 256).ok());
}

}  // namespace
