#pragma once
// A text of a configuration row, shared by the row and every copy taken of it: copying
// a row costs a reference count per text, not its characters (an owned unit copies
// dozens of them). Read like a const std::string. An assignment gives this holder a new
// text of its own; the row and the other copies keep theirs, so a shared text is never
// written. The table loader writes through unshared(), on a row nobody else holds yet.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "core/tables/CompareFirst.h"

class RowText {
 public:
  RowText() = default;
  explicit RowText(std::string text) { assign(std::move(text)); }
  explicit RowText(std::string_view text) { assign(std::string(text)); }
  explicit RowText(const char* text) { assign(std::string(text)); }

  RowText& operator=(std::string text) {
    assign(std::move(text));
    return *this;
  }
  RowText& operator=(std::string_view text) { return *this = std::string(text); }
  RowText& operator=(const char* text) { return *this = std::string(text); }

  const std::string& str() const { return text_.value ? *text_.value : empty_(); }
  std::string_view view() const { return str(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }

  bool empty() const { return !text_.value || text_.value->empty(); }
  std::size_t size() const { return str().size(); }
  std::size_t length() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }
  const char* data() const { return str().data(); }
  std::string::const_iterator begin() const { return str().begin(); }
  std::string::const_iterator end() const { return str().end(); }
  char operator[](std::size_t i) const { return str()[i]; }
  template <class... A>
  std::size_t find(A&&... a) const {
    return str().find(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t rfind(A&&... a) const {
    return str().rfind(std::forward<A>(a)...);
  }
  template <class... A>
  std::string substr(A&&... a) const {
    return str().substr(std::forward<A>(a)...);
  }
  void clear() { text_.value.reset(); }

  // This holder's own text to write, copied first when another holder shares it.
  std::string& unshared() {
    if (!text_.value) {
      text_.value = std::make_shared<std::string>();
    } else if (text_.value.use_count() > 1) {
      text_.value = std::make_shared<std::string>(*text_.value);
    }
    return *text_.value;
  }

  friend bool operator==(const RowText& a, std::string_view b) { return a.view() == b; }
  friend std::string operator+(const RowText& a, std::string_view b) { return std::string(a.view()).append(b); }
  friend std::string operator+(std::string_view a, const RowText& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const RowText& a, const RowText& b) { return a.str() + b.str(); }
  friend std::string operator+(const RowText& a, char b) { return a.str() + b; }

 private:
  void assign(std::string text) {
    if (text.empty()) {
      text_.value.reset();
    } else {
      text_.value = std::make_shared<std::string>(std::move(text));
    }
  }
  static const std::string& empty_() {
    static const std::string none;
    return none;
  }

  // A copy written over again with its row holds the row's text already: the
  // assignment compares the two inline, no call, no count.
  CompareFirst<std::shared_ptr<std::string>> text_;
};

template <>
struct fmt::formatter<RowText> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(const RowText& text, Context& ctx) const {
    return fmt::formatter<std::string_view>::format(text.view(), ctx);
  }
};
