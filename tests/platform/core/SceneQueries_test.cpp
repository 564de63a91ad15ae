/*
 * Builds one small tree, switches off a branch of it and checks which objects the component,
 * parent and tag searches visit, and in what order. Inactive objects are left out unless a
 * component search is told to include them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"

namespace {

struct Mark : plat::Behaviour {};

std::vector<std::string> namesOf(const std::vector<Mark*>& marks) {
  std::vector<std::string> names;
  for (const Mark* m : marks) names.push_back(m->gameObject().name());
  return names;
}

TEST(SceneQueriesTest, ChildrenInPreOrderParentsAndTags) {
  testing_support::Harness h;
  plat::Engine& e = h.engine();
  plat::GameObject& root = e.CreateObject("root");
  plat::GameObject& a = e.CreateObject("a", &root);
  plat::GameObject& a1 = e.CreateObject("a1", &a);
  plat::GameObject& b = e.CreateObject("b", &root);
  plat::GameObject& b1 = e.CreateObject("b1", &b);
  for (plat::GameObject* o : {&root, &a, &a1, &b, &b1}) o->AddComponent<Mark>();
  // A second Mark on the same object, so "a1" is listed twice: the search returns components, not
  // objects.
  a1.AddComponent<Mark>();
  // This also takes b1 out of the searches, though b1 itself was not switched off.
  b.SetActive(false);

  EXPECT_EQ(namesOf(root.GetComponentsInChildren<Mark>()), (std::vector<std::string>{"root", "a", "a1", "a1"}));
  EXPECT_EQ(namesOf(root.GetComponentsInChildren<Mark>(true)),
            (std::vector<std::string>{"root", "a", "a1", "a1", "b", "b1"}));
  EXPECT_TRUE(b.GetComponentsInChildren<Mark>().empty());

  // The search upwards begins with the object itself.
  EXPECT_EQ(a1.GetComponentInParent<Mark>(), a1.GetComponent<Mark>());
  plat::GameObject& bare = e.CreateObject("bare", &a1);
  EXPECT_EQ(bare.GetComponentInParent<Mark>(), a1.GetComponent<Mark>());
  EXPECT_EQ(b1.GetComponentInParent<Mark>(), root.GetComponent<Mark>()) << "inactive objects are passed over";
  EXPECT_EQ(b1.GetComponentInParent<Mark>(true), b1.GetComponent<Mark>());

  EXPECT_TRUE(a1.transform().IsChildOf(root.transform()));
  // A transform counts as a child of itself.
  EXPECT_TRUE(a1.transform().IsChildOf(a1.transform()));
  EXPECT_FALSE(a.transform().IsChildOf(a1.transform()));
  EXPECT_FALSE(b1.transform().IsChildOf(a.transform()));

  // Tagged in another order than the tree's, so the result below shows that the order of tagging
  // plays no part.
  for (plat::GameObject* o : {&a1, &b, &b1, &root}) o->setTag("Enemy");
  std::vector<std::string> tagged;
  for (plat::GameObject* o : e.FindGameObjectsWithTag("Enemy")) tagged.push_back(o->name());
  EXPECT_EQ(tagged, (std::vector<std::string>{"root", "a1"})) << "active objects only, in search order";
  EXPECT_TRUE(e.FindGameObjectsWithTag("Nobody").empty());
}

}  // namespace
