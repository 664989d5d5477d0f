// A walk over every object of a kind stays sound while it makes objects of kinds the world has
// never seen, which grows the world's table of kinds under the walk.
#include <gtest/gtest.h>

#include <string>

#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

class walker final : public Object {
 public:
  walker(World& w, std::string kind) : Object(w, std::move(kind)) {}
};

TEST(WorldWalk, MakingObjectsOfNewKindsDuringAWalkIsSafe) {
  testing::TestWorld t{testing::TestWorld::Kinds::any};
  for (int i = 0; i < 3; ++i) t->create<walker>(0, 0, std::string("walked"));
  int visited = 0;
  int made = 0;
  t->each("walked", [&](Object&) {
    ++visited;
    // Enough new kinds that the table of kinds must grow while the walk holds its place.
    for (int k = 0; k < 64; ++k) t->create<walker>(0, 0, "new" + std::to_string(made++));
    t->create<walker>(0, 0, std::string("walked"));  // made during the walk: not visited
  });
  EXPECT_EQ(visited, 3);
  EXPECT_EQ(t->count("walked"), 6);
}

}  // namespace
}  // namespace fg
