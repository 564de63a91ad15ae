#pragma once
// A sample of a list's item type, outside any list: for checks that compare the members an
// item registers with the item template that shows it, when no run filled the list. Made by
// the type's default constructor; a blank sample, failing that, by its constructor of the
// fewest arguments that takes every argument blank: a value-initialised object (an empty
// message, text or number), a share of a new blank record, an empty weak handle, as an item
// made from an empty reply would stand. Raw pointers and references to objects a caller must
// own are never made up, so a type whose every constructor needs one has no blank sample.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace plat::bind::sample_detail {

template <class T>
concept Complete = requires { sizeof(T); };

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsSmartPointer<std::weak_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

// A plain value: value-initialised, by value or bound to a const reference.
template <class T>
concept Plain = std::is_object_v<T> && Complete<T> && !std::is_pointer_v<T> && !std::is_member_pointer_v<T> &&
                !IsSmartPointer<std::remove_cv_t<T>>::value && std::is_default_constructible_v<T> &&
                std::is_move_constructible_v<T>;

template <class T>
struct SharedBlank : std::false_type {};
// A share of a new object of its own (a blank record), never null.
template <class T>
  requires Complete<std::remove_cv_t<T>> && (!std::is_abstract_v<std::remove_cv_t<T>>) &&
           std::is_default_constructible_v<std::remove_cv_t<T>>
struct SharedBlank<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsWeak : std::false_type {};
// Empty: a weak handle is checked before use.
template <class T>
struct IsWeak<std::weak_ptr<T>> : std::true_type {};

// What any argument of those kinds converts to.
struct Blank {
  template <class T>
    requires Plain<T>
  operator T() const {
    return T{};
  }
  template <class T>
    requires SharedBlank<T>::value
  operator T() const {
    return std::make_shared<std::remove_cv_t<typename T::element_type>>();
  }
  template <class T>
    requires IsWeak<T>::value
  operator T() const {
    return T{};
  }
};

template <class Item, std::size_t... Index>
constexpr bool ConstructibleFrom(std::index_sequence<Index...>) {
  return std::is_constructible_v<Item, decltype((void(Index), Blank{}))...>;
}

template <class Item, std::size_t... Index>
std::shared_ptr<Item> MakeFrom(std::index_sequence<Index...>) {
  return std::make_shared<Item>((void(Index), Blank{})...);
}

inline constexpr std::size_t kMostArguments = 8;

template <class Item, std::size_t Count = 1>
std::shared_ptr<Item> MakeBlank() {
  if constexpr (Count > kMostArguments) {
    return nullptr;
  } else if constexpr (ConstructibleFrom<Item>(std::make_index_sequence<Count>())) {
    return MakeFrom<Item>(std::make_index_sequence<Count>());
  } else {
    return MakeBlank<Item, Count + 1>();
  }
}

}  // namespace plat::bind::sample_detail

namespace plat::bind {

// By the default constructor; null when the type has none or is abstract.
template <class Item>
std::shared_ptr<Item> MakeSample() {
  if constexpr (!std::is_abstract_v<Item> && std::is_default_constructible_v<Item>) {
    return std::make_shared<Item>();
  } else {
    return nullptr;
  }
}

// By the default constructor, else from blank arguments; null when neither can make one.
template <class Item>
std::shared_ptr<Item> MakeBlankSample() {
  if constexpr (std::is_abstract_v<Item>) {
    return nullptr;
  } else if constexpr (std::is_default_constructible_v<Item>) {
    return std::make_shared<Item>();
  } else {
    return sample_detail::MakeBlank<Item>();
  }
}

}  // namespace plat::bind
