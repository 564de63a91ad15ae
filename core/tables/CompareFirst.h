#pragma once
// Values a row holds and every copy of it takes over: a shared text, a parsed list, a
// looked-up row. A copy written over again with its own row holds the row's values
// already, so they are compared first and written only when they differ.

// `into` takes `from` unless it holds an equal value already (shared parts: the same one).
template <class T>
void assignIfDifferent(T& into, const T& from) {
  if (into != from) into = from;
}

// A value whose copy assignment is assignIfDifferent.
template <class T>
class CompareFirst {
 public:
  CompareFirst() = default;
  CompareFirst(const CompareFirst&) = default;
  CompareFirst(CompareFirst&&) noexcept = default;
  CompareFirst& operator=(const CompareFirst& other) {
    assignIfDifferent(value, other.value);
    return *this;
  }
  CompareFirst& operator=(CompareFirst&&) noexcept = default;

  T value{};
};
