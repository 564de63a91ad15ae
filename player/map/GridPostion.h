#pragma once
// Integer cell coordinates of the strategic map and the cell key, column × 100
// + row, that every map table uses. Rows 0 to 99 are all a key can tell apart.
#include <cstdint>

class GridPostion {
 public:
  GridPostion() = default;
  GridPostion(std::int32_t x, std::int32_t y) : m_x(x), m_y(y) {}
  // Division and remainder truncate toward zero: key -101 gives (-1, -1).
  explicit GridPostion(std::int32_t key) : m_x(key / 100), m_y(key % 100) {}

  std::int32_t key() const { return KeyOf(m_x, m_y); }
  bool Equal(const GridPostion& other) const { return m_x == other.m_x && m_y == other.m_y; }

  // The key of a cell; computed in 64 bits and saturated, so wild coordinates
  // from the wire cannot overflow (they name no stored cell either way).
  static std::int32_t KeyOf(std::int64_t x, std::int64_t y) {
    const std::int64_t key = x * 100 + y;
    if (key > INT32_MAX) return INT32_MAX;
    if (key < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(key);
  }

  std::int32_t m_x = 0;
  std::int32_t m_y = 0;
};

// Cell keys of server records.
struct SlgExtensions {
  // The key of a record with x and y (a cell record of the map schema).
  template <class Record>
  static std::int32_t GetKey(const Record& record) {
    return GridPostion::KeyOf(record.x(), record.y());
  }
};
