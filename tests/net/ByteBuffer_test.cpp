/*
 * Pins down the byte layout of ByteBuffer and its behaviour at the edges. Numbers are stored low
 * byte first, texts carry a 7-bit length prefix that counts bytes, and one position serves both
 * reading and writing. A default-made buffer grows as it is written, while one built from bytes
 * keeps its size. The failure tests also check that a refused read or write leaves the position
 * and contents as they were, which lets a caller go on using the buffer.
 */
#include "net/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "net/ReadText.h"

namespace {

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;
using Corvane::Net::ByteBufferError;
using Corvane::Net::EndOfDataError;
using Bytes = std::vector<std::uint8_t>;

// The vector calls are templates over the caller's type; a plain struct with float members x, y
// and z is enough for them.
struct Vec3 {
  float x, y, z;
};

Bytes stored(const ByteBuffer& b) { return b.byteArry(); }

// The 7-bit length prefix followed by `count` copies of 'a'.
Bytes prefixed(std::initializer_list<std::uint8_t> prefix, std::size_t count) {
  Bytes out(prefix);
  out.insert(out.end(), count, 'a');
  return out;
}

// One row of the table: write fills an empty buffer, bytes is what it must then hold, and readBack
// runs on a second buffer made from those expected bytes. The reader is thus checked against the
// layout itself and not against whatever the writer produced.
struct CodecCase {
  const char* name;
  std::function<void(ByteBuffer&)> write;
  Bytes bytes;
  // Reads the value back and checks it against what was written.
  std::function<void(ByteBuffer&)> readBack;
};

TEST(ByteBuffer, EachFieldWritesExactBytesAndReadsBack) {
  // 3001 is 0x0BB9 and is stored as B9 0B. A text's length goes out seven bits at a time, lowest
  // first, with the high bit set while more follow: 128 has low bits 0, giving 80, then 01. The
  // lengths 127 and 128, and 16383 and 16384, lie on either side of the points where the prefix
  // gains a byte.
  const std::vector<CodecCase> cases = {
      {"bool true", [](ByteBuffer& b) { b.writeBool(true); }, {0x01}, [](ByteBuffer& b) { EXPECT_TRUE(b.readBool()); }},
      {"bool false", [](ByteBuffer& b) { b.writeBool(false); }, {0x00}, [](ByteBuffer& b) { EXPECT_FALSE(b.readBool()); }},
      {"byte -1", [](ByteBuffer& b) { b.writeByte(-1); }, {0xFF}, [](ByteBuffer& b) { EXPECT_EQ(b.readByte(), -1); }},
      {"byte_ 255", [](ByteBuffer& b) { b.writeByte_(255); }, {0xFF}, [](ByteBuffer& b) { EXPECT_EQ(b.readByte_(), 255); }},
      {"short 3001", [](ByteBuffer& b) { b.writeShort(3001); }, {0xB9, 0x0B},
       [](ByteBuffer& b) { EXPECT_EQ(b.readShort(), 3001); }},
      {"short min", [](ByteBuffer& b) { b.writeShort(-32768); }, {0x00, 0x80},
       [](ByteBuffer& b) { EXPECT_EQ(b.readShort(), -32768); }},
      {"short_ 65535", [](ByteBuffer& b) { b.writeShort_(65535); }, {0xFF, 0xFF},
       [](ByteBuffer& b) { EXPECT_EQ(b.readShort_(), 65535); }},
      {"int -1", [](ByteBuffer& b) { b.writeInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF},
       [](ByteBuffer& b) { EXPECT_EQ(b.readInt(), -1); }},
      {"int 0x12345678", [](ByteBuffer& b) { b.writeInt(0x12345678); }, {0x78, 0x56, 0x34, 0x12},
       [](ByteBuffer& b) { EXPECT_EQ(b.readInt(), 0x12345678); }},
      {"int_ max", [](ByteBuffer& b) { b.writeInt_(0xFFFFFFFEu); }, {0xFE, 0xFF, 0xFF, 0xFF},
       [](ByteBuffer& b) { EXPECT_EQ(b.readInt_(), 0xFFFFFFFEu); }},
      {"head 6", [](ByteBuffer& b) { b.writeHead(6); }, {0x06, 0, 0, 0}, [](ByteBuffer& b) { EXPECT_EQ(b.readHead(), 6); }},
      {"long", [](ByteBuffer& b) { b.writeLong(-2); }, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       [](ByteBuffer& b) { EXPECT_EQ(b.readLong(), -2); }},
      {"long_", [](ByteBuffer& b) { b.writeLong_(0x0102030405060708ull); }, {8, 7, 6, 5, 4, 3, 2, 1},
       [](ByteBuffer& b) { EXPECT_EQ(b.readLong_(), 0x0102030405060708ull); }},
      {"float 1.5", [](ByteBuffer& b) { b.writeFloat(1.5f); }, {0x00, 0x00, 0xC0, 0x3F},
       [](ByteBuffer& b) { EXPECT_EQ(b.readFloat(), 1.5f); }},
      {"float -0", [](ByteBuffer& b) { b.writeFloat(-0.0f); }, {0x00, 0x00, 0x00, 0x80},
       [](ByteBuffer& b) { EXPECT_TRUE(std::signbit(b.readFloat())); }},
      {"vector3", [](ByteBuffer& b) { b.writeVector3(Vec3{1.0f, -2.0f, 0.5f}); },
       {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x3F},
       [](ByteBuffer& b) {
         const auto v = b.readVector3<Vec3>();
         EXPECT_EQ(v.x, 1.0f);
         EXPECT_EQ(v.y, -2.0f);
         EXPECT_EQ(v.z, 0.5f);
       }},
      {"empty text", [](ByteBuffer& b) { b.writeUTF(""); }, {0x00}, [](ByteBuffer& b) { EXPECT_EQ(b.readUTF(), ""); }},
      {"text 127", [](ByteBuffer& b) { b.writeUTF(std::string(127, 'a')); }, prefixed({0x7F}, 127),
       [](ByteBuffer& b) { EXPECT_EQ(b.readUTF(), std::string(127, 'a')); }},
      {"text 128", [](ByteBuffer& b) { b.writeUTF(std::string(128, 'a')); }, prefixed({0x80, 0x01}, 128),
       [](ByteBuffer& b) { EXPECT_EQ(b.readUTF(), std::string(128, 'a')); }},
      {"text 16383", [](ByteBuffer& b) { b.writeUTF(std::string(16383, 'a')); }, prefixed({0xFF, 0x7F}, 16383),
       [](ByteBuffer& b) { EXPECT_EQ(b.readUTF(), std::string(16383, 'a')); }},
      {"text 16384", [](ByteBuffer& b) { b.writeUTF(std::string(16384, 'a')); }, prefixed({0x80, 0x80, 0x01}, 16384),
       [](ByteBuffer& b) { EXPECT_EQ(b.readUTF(), std::string(16384, 'a')); }},
      // Two-, three- and four-byte characters: the prefix counts bytes, not characters.
      {"text multibyte", [](ByteBuffer& b) { b.writeUTF("\xC3\xA9\xE6\x98\x9F\xF0\x9F\x9A\x80"); },
       {0x09, 0xC3, 0xA9, 0xE6, 0x98, 0x9F, 0xF0, 0x9F, 0x9A, 0x80},
       [](ByteBuffer& b) { EXPECT_EQ(b.readUTF(), "\xC3\xA9\xE6\x98\x9F\xF0\x9F\x9A\x80"); }},
      // An encoded surrogate cannot be encoded: it goes out as U+FFFD.
      {"text unencodable", [](ByteBuffer& b) { b.writeUTF("a\xED\xA0\x80"); },
       {0x0A, 'a', 0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD},
       [](ByteBuffer& b) { EXPECT_EQ(b.readUTF(), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ByteBuffer b;
    c.write(b);
    EXPECT_EQ(stored(b), c.bytes);
    EXPECT_EQ(b.position(), static_cast<int>(c.bytes.size()));
    ByteBuffer r{Bytes(c.bytes)};
    c.readBack(r);
    // A reader that left bytes behind would put each later field of a message out of step.
    EXPECT_EQ(r.position(), r.length());
  }
}

TEST(ByteBuffer, ReadersAcceptAnyNonZeroBoolAndRepairBadUtf8) {
  // 02 counts as true although the writer puts 01. The text is three bytes long; FF cannot occur
  // in UTF-8, so it becomes U+FFFD, which takes three bytes, and the result has five.
  ByteBuffer b{Bytes{0x02, 0x03, 'a', 0xFF, 'b'}};
  EXPECT_TRUE(b.readBool());
  // The literal is split before the b because a hex escape takes in every hex digit that follows
  // it.
  EXPECT_EQ(b.readUTF(), "a\xEF\xBF\xBD" "b");
}

TEST(ByteBuffer, FiniteReadersRefuseNaNAndInfinitiesButKeepInStep) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool finite;
  };
  // A float is NaN or infinite when all eight exponent bits are set. FF FF 7F 7F still has the
  // lowest of them clear and is the largest finite value; 00 00 80 7F has them all set and is
  // infinity.
  const Case cases[] = {
      {"1.5", {0x00, 0x00, 0xC0, 0x3F}, true},
      {"largest float", {0xFF, 0xFF, 0x7F, 0x7F}, true},
      {"NaN of all ones", {0xFF, 0xFF, 0xFF, 0xFF}, false},
      {"quiet NaN", {0x00, 0x00, 0xC0, 0x7F}, false},
      {"+infinity", {0x00, 0x00, 0x80, 0x7F}, false},
      {"-infinity", {0x00, 0x00, 0x80, 0xFF}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = c.bytes;
    bytes.push_back(0x2A);
    ByteBuffer b{std::move(bytes)};
    EXPECT_EQ(b.readFiniteFloat().has_value(), c.finite);
    EXPECT_EQ(b.readByte(), 0x2A);  // the next field is read from the right place
  }
  // Each round spoils another component, x, y or z. Even when the first is bad, all twelve bytes
  // have to be used up, or the 7 behind them would not be read next.
  for (int bad = 0; bad < 3; ++bad) {
    SCOPED_TRACE(bad);
    ByteBuffer w;
    w.writeVector3(Vec3{bad == 0 ? NAN : 1.0f, bad == 1 ? INFINITY : 2.0f, bad == 2 ? -INFINITY : 3.0f});
    w.writeByte(7);
    ByteBuffer r{w.byteArry()};
    EXPECT_FALSE(r.readFiniteVector3<Vec3>().has_value());
    EXPECT_EQ(r.readByte(), 7);
  }
  ByteBuffer fine{Bytes{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40}};
  const auto v = fine.readFiniteVector3<Vec3>();
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->z, 3.0f);
}

TEST(ByteBuffer, ReadingPastTheEndFailsWithoutMovingOrPartialValues) {
  const std::vector<std::pair<const char*, std::function<void(ByteBuffer&)>>> readers = {
      {"int", [](ByteBuffer& b) { b.readInt(); }},
      {"long", [](ByteBuffer& b) { b.readLong(); }},
      {"float", [](ByteBuffer& b) { b.readFloat(); }},
      {"finite float", [](ByteBuffer& b) { b.readFiniteFloat(); }},
      {"vector3", [](ByteBuffer& b) { b.readVector3<Vec3>(); }},
      {"finite vector3", [](ByteBuffer& b) { b.readFiniteVector3<Vec3>(); }},
      {"clip", [](ByteBuffer& b) { b.getClip(3); }},
  };
  for (const auto& [name, read] : readers) {
    SCOPED_TRACE(name);
    ByteBuffer b{Bytes{1, 2, 3, 4}};
    // Two of the four bytes are left, fewer than any reader in the table needs; the clip, the
    // smallest, asks for three.
    b.setPosition(2);
    EXPECT_THROW(read(b), EndOfDataError);
    EXPECT_EQ(b.position(), 2);
  }
  ByteBuffer past{Bytes{1}};
  // Moving the position beyond the length is allowed; it is the read that throws.
  past.setPosition(10);
  EXPECT_THROW(past.readByte(), EndOfDataError);
}

TEST(ByteBuffer, MalformedTextLengthsFailBeforeAllocating) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool formatError;  // else end of data
  };
  // FF FF FF FF 07 decodes to 0x7FFFFFFF, a valid length that the buffer cannot supply, so it
  // counts as end of data. With 0F as the fifth byte bit 31 is set and the length is negative, and
  // 7F adds bits beyond 32; both are format errors, as is a sixth byte.
  const std::vector<Case> cases = {
      {"length past the end", {0x05, 'a', 'b'}, false},
      {"huge length, few bytes", {0xFF, 0xFF, 0xFF, 0xFF, 0x07}, false},
      {"prefix cut short", {0x80, 0x80}, false},
      {"six-byte prefix", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, true},
      {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, true},
      {"length beyond 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ByteBuffer b{Bytes(c.bytes)};
    if (c.formatError) {
      EXPECT_THROW(b.readUTF(), BufferFormatError);
    } else {
      EXPECT_THROW(b.readUTF(), EndOfDataError);
    }
    // The prefix had been read by then, so the position must be put back; the second attempt below
    // relies on starting from the same place.
    EXPECT_EQ(b.position(), 0);
    // Read over a kept text, the failure leaves the text as well.
    std::string kept = "kept";
    if (c.formatError) {
      EXPECT_THROW(Corvane::Net::ReadUTFInto(b, kept), BufferFormatError);
    } else {
      EXPECT_THROW(Corvane::Net::ReadUTFInto(b, kept), EndOfDataError);
    }
    EXPECT_EQ(kept, "kept");
    EXPECT_EQ(b.position(), 0);
  }
}

TEST(ByteBuffer, ATextReadOverAKeptOneIsWhatReadUTFGives) {
  ByteBuffer w;
  const std::string longer(40, 'x');
  w.writeUTF(longer);
  w.writeUTF("");
  w.writeUTF("short");
  // Put in as raw bytes with their length of 3, because writeUTF would replace the FF before
  // storing it.
  w.writeBytes(Bytes{0x03, 'a', 0xFF, 'b'});
  w.writeByte(9);
  const Bytes bytes = w.byteArry();
  ByteBuffer fresh{Bytes(bytes)};
  ByteBuffer over{Bytes(bytes)};
  // One string is reused for all four reads. Its first content is longer than any text in the
  // buffer, and a 40-byte text is followed by an empty and a short one, so a tail left from an
  // earlier value would show.
  std::string text = "a text there before, longer than the short ones";
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::string expected = fresh.readUTF();
    Corvane::Net::ReadUTFInto(over, text);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(over.position(), fresh.position());
  }
  EXPECT_EQ(text, "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(over.readByte(), 9);
}

TEST(ByteBuffer, StorageLengthAndCopies) {
  ByteBuffer w;
  w.writeByte_(1);
  w.writeByte_(2);
  w.writeByte_(3);
  // buffer() gives the whole storage, which starts at 512 bytes, while byteArry() and length()
  // cover just the part written.
  EXPECT_EQ(w.buffer().size(), 512u);
  EXPECT_EQ(w.byteArry(), (Bytes{1, 2, 3}));
  EXPECT_EQ(w.length(), 3);

  // Growing past the initial capacity keeps every byte.
  ByteBuffer big;
  // 1000 shorts take 2000 bytes, well over the 512 at the start.
  for (int i = 0; i < 1000; ++i) big.writeShort(static_cast<std::int16_t>(i));
  big.setPosition(0);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(big.readShort(), i);

  // Writing past the length after moving the position leaves zeros in the gap.
  ByteBuffer gap;
  gap.setPosition(2);
  gap.writeByte_(9);
  EXPECT_EQ(gap.byteArry(), (Bytes{0, 0, 9}));
  EXPECT_THROW(gap.setPosition(-1), ByteBufferError);

  ByteBuffer four{Bytes{1, 2, 3, 4}};
  ByteBuffer two{Bytes{5, 6}};
  const ByteBuffer joined = ByteBuffer::append(four, two);
  EXPECT_EQ(Bytes(joined.buffer().begin(), joined.buffer().end()), (Bytes{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(joined.position(), 0);

  four.setPosition(1);
  // With one argument the clip starts at the position, here 1, and gives 2 and 3. With two it
  // starts at the given offset instead; neither form moves the position.
  EXPECT_EQ(four.getClip(2), (Bytes{2, 3}));
  EXPECT_EQ(four.getClip(0, 4), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(four.position(), 1);
  EXPECT_THROW(four.getClip(3, 2), EndOfDataError);

  // The numbers are a start and a count: three bytes from offset 2. Two bytes from offset 5 would
  // pass the end of the six.
  const ByteBuffer part = ByteBuffer::overRange(joined, 2, 3);
  EXPECT_EQ(part.byteArry(), (Bytes{3, 4, 5}));
  EXPECT_THROW(ByteBuffer::overRange(joined, 5, 2), EndOfDataError);
}

TEST(ByteBuffer, ReadingBuffersOverwriteInPlaceAndCannotGrow) {
  ByteBuffer r{Bytes{1, 2, 3}};
  r.setPosition(1);
  r.writeByte_(9);
  EXPECT_EQ(r.byteArry(), (Bytes{1, 9, 3}));
  EXPECT_THROW(r.writeShort(7), ByteBufferError);  // one byte left, nothing written
  EXPECT_EQ(r.byteArry(), (Bytes{1, 9, 3}));
  EXPECT_EQ(r.position(), 2);
  // "ab" takes three bytes with its prefix and one is left. The room has to be checked for the
  // whole text, since the prefix alone would fit and overwrite the 3.
  EXPECT_THROW(r.writeUTF("ab"), ByteBufferError);
  EXPECT_EQ(r.byteArry(), (Bytes{1, 9, 3}));
}

TEST(ByteBuffer, EmptyRangesMissingTextsAndMovedBuffersFailCleanly) {
  const Bytes source{1, 2, 3, 4};
  // Here the second number is an end and not a count: 1 to 3 gives two bytes.
  const ByteBuffer copy(source, 1, 3);
  EXPECT_EQ(copy.byteArry(), (Bytes{2, 3}));
  EXPECT_THROW(ByteBuffer(source, 2, 9), ByteBufferError);

  // Equal start and end make a buffer without data, which differs from one of length 0: even
  // asking for its length throws.
  ByteBuffer none(source, 2, 2);
  EXPECT_THROW(none.length(), ByteBufferError);
  EXPECT_THROW(none.readByte(), ByteBufferError);
  EXPECT_THROW(none.writeByte(1), ByteBufferError);

  ByteBuffer w;
  // The cast selects the pointer overload. Null is refused, unlike an empty text, which is written
  // as a single zero byte.
  EXPECT_THROW(w.writeUTF(static_cast<const char*>(nullptr)), ByteBufferError);
  EXPECT_EQ(w.length(), 0);

  ByteBuffer from{Bytes{1, 2}};
  ByteBuffer to = std::move(from);
  EXPECT_EQ(to.readShort(), 0x0201);
  EXPECT_THROW(from.readByte(), ByteBufferError);  // NOLINT(bugprone-use-after-move): moved-from has no data
}

}  // namespace
