// A shared pointer to a polymorphic base holds any registered derived class:
// written under the derived class's name, read back into it, and nothing else
// is accepted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/nrbf/ObjectForm.h"
#include "platform/refl/Derived.h"

namespace {

using namespace plat::nrbf;

// describe() is pure virtual, so a reader cannot create a Shape itself and has to find the derived
// class by name. The next pointer puts the same polymorphic pointer inside an object as well as in
// the list.
struct Shape {
  virtual ~Shape() = default;
  virtual std::string describe() const = 0;
  std::string label;
  std::shared_ptr<Shape> next;
  static const plat::refl::Fields<Shape>& fields();
};

}  // namespace

// This has to stand outside the unnamed namespace, and before code that would instantiate the
// trait for Shape. That is why Shape::fields() is only declared in the class and defined further
// down.
template <>
struct plat::refl::StoredPolymorphic<Shape> : std::true_type {};

namespace {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const plat::refl::Fields<Shape>& Shape::fields() {
  static const auto f = plat::refl::Fields<Shape>("Test.Shape").field("label", &Shape::label).field("next", &Shape::next);
  return f;
}

struct Circle : Shape {
  float radius = 0;
  std::string describe() const override { return label + ":circle " + std::to_string(int(radius)); }
  static const plat::refl::Fields<Circle>& fields() {
    static const auto f = plat::refl::Fields<Circle>("Circle").base<Shape>().field("radius", &Circle::radius);
    return f;
  }
};

struct Box : Shape {
  std::int32_t w = 0, h = 0;
  std::string describe() const override { return label + ":box " + std::to_string(w) + "x" + std::to_string(h); }
  static const plat::refl::Fields<Box>& fields() {
    static const auto f = plat::refl::Fields<Box>("Box").base<Shape>().field("w", &Box::w).field("h", &Box::h);
    return f;
  }
};

// Has a complete field table but is not registered by the fixture, so a refusal is due to the
// missing registration and not to missing fields.
struct Unlisted : Shape {
  std::string describe() const override { return "unlisted"; }
  static const plat::refl::Fields<Unlisted>& fields() {
    static const auto f = plat::refl::Fields<Unlisted>("Unlisted").base<Shape>();
    return f;
  }
};

using Shapes = std::vector<std::shared_ptr<Shape>>;

// Turns the list into text so that copies at different addresses can be compared by content. The
// first test's list gives "c:circle 3;b:box 2x5>c2:circle 1;;", where the null element adds only
// its semicolon. A chain of next pointers must end in null or the inner loop would not stop.
std::string describeAll(const Shapes& shapes) {
  std::string out;
  for (const auto& s : shapes) {
    for (const Shape* p = s.get(); p; p = p->next.get()) out += p->describe() + (p->next ? ">" : "");
    out += ";";
  }
  return out;
}

class DerivedPointers : public ::testing::Test {
 protected:
  // Runs before each test, so the same classes are registered again when both tests share a
  // process.
  DerivedPointers() {
    plat::refl::DerivedClasses<Shape>::add<Circle>();
    plat::refl::DerivedClasses<Shape>::add<Box>();
  }
};

TEST_F(DerivedPointers, EachTargetIsWrittenUnderItsClassAndReadBackIntoIt) {
  auto circle = std::make_shared<Circle>();
  circle->label = "c";
  circle->radius = 3;
  auto box = std::make_shared<Box>();
  box->label = "b";
  box->w = 2;
  box->h = 5;
  auto chained = std::make_shared<Circle>();
  chained->label = "c2";
  chained->radius = 1;
  box->next = chained;
  const Shapes shapes{circle, box, nullptr};

  const Value tree = toTree(&shapes, plat::refl::typeOf<Shapes>());
  // The vector is stored as an object whose elements sit in an array field named "_items".
  const ArrayObject& items = *tree.object()->find("_items")->value.array();
  EXPECT_EQ(items.items[0].object()->name, "Circle");
  EXPECT_EQ(items.items[1].object()->name, "Box");
  // The derived name must also be used for a pointer held in a field, not just for list elements.
  EXPECT_EQ(items.items[1].object()->find("next")->value.object()->name, "Circle");
  EXPECT_TRUE(items.items[2].isNull());

  WriteResult bytes = toBytes(shapes);
  ASSERT_TRUE(bytes.ok()) << bytes.error;
  Decoded<Shapes> back = fromBytes<Shapes>(bytes.bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  // Stops the test on a wrong size, before elements are accessed by index.
  ASSERT_EQ(back.value->size(), 3u);
  EXPECT_EQ(back.value->at(2), nullptr);
  EXPECT_EQ(describeAll(*back.value), describeAll(shapes));
}

TEST_F(DerivedPointers, TheAllowListIsTheRegisteredClassesAndAClassOffItIsRefused) {
  const ClassAllowList allowed = expectedClasses(plat::refl::typeOf<Shapes>());
  EXPECT_TRUE(allowed.allows("Circle"));
  EXPECT_TRUE(allowed.allows("Box"));
  EXPECT_TRUE(allowed.allows("Test.Shape")) << "the base names the list's elements";
  EXPECT_FALSE(allowed.allows("Unlisted"));

  auto odd = std::make_shared<Unlisted>();
  odd->label = "u";
  const Shapes shapes{odd};
  WriteResult bytes = toBytes(shapes);
  // Writing succeeds even for the unregistered class; the refusal comes on reading.
  ASSERT_TRUE(bytes.ok()) << bytes.error;
  Decoded<Shapes> back = fromBytes<Shapes>(bytes.bytes);
  EXPECT_FALSE(back.ok()) << "an unregistered class is written as the abstract base, which is never made";

  // A tree naming an unregistered class is refused as well, whatever the allow-list.
  Value tree = toTree(&shapes, plat::refl::typeOf<Shapes>());
  Shapes into;
  EXPECT_THROW(fromTree(tree, &into, plat::refl::typeOf<Shapes>()), plat::refl::ReadError);
}

}  // namespace
