#pragma once
// The field table of a row class whose texts are RowText: such a field is described as
// a text (std::string) reached through the holder's own copy (RowText::unshared), so
// the table loader and every stored form read and write it as any other text. Other
// fields and the bases are listed as plat::refl::Fields lists them.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/tables/RowText.h"
#include "platform/refl/Fields.h"

namespace row_fields_detail {

template <class T, class C>
class RowTextAccess final : public plat::refl::Access {
 public:
  explicit RowTextAccess(RowText C::*member) : member_(member) {}
  void* address(void* owner) const override {
    return &(static_cast<C&>(*static_cast<T*>(owner)).*member_).unshared();
  }

 private:
  RowText C::*member_;
};

}  // namespace row_fields_detail

template <class T>
class RowFields : public plat::refl::Fields<T> {
 public:
  using plat::refl::Fields<T>::Fields;

  template <class B>
  RowFields& base() {
    plat::refl::Fields<T>::template base<B>();
    return *this;
  }

  template <class C, class M>
  RowFields& field(std::string name, M C::*member, plat::refl::FieldOptions options = {}) {
    if constexpr (std::is_same_v<M, RowText>) {
      static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
      // Read and written as a text; stored forms place it as they place any text.
      this->add(this->describe(std::move(name), plat::refl::typeOf<std::string>(), options,
                               std::make_shared<row_fields_detail::RowTextAccess<T, C>>(member)));
    } else {
      plat::refl::Fields<T>::field(std::move(name), member, options);
    }
    return *this;
  }
};
