// The boss companions and the objects that removed clouds leave on the field. Here they exist,
// stand where they were made and look like what they are; what each one does comes with its
// own part of the game.
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

// What every such piece shares: its picture, and its place among the field objects' depths.
class FieldPiece : public Object {
 protected:
  FieldPiece(World& w, KindName kind, std::string_view picture);
};

// The Dojo Master's smoke screen.
class smokescreeneffect final : public FieldPiece {
 public:
  explicit smokescreeneffect(World& w);
};

// The tomb a removed Skeleton leaves.
class tombobj final : public FieldPiece {
 public:
  explicit tombobj(World& w);
};

// The enchanted tomb a removed Hell Lord leaves.
class tombbossobj final : public FieldPiece {
 public:
  explicit tombbossobj(World& w);
};

// What a removed Splitter may leave.
class split final : public FieldPiece {
 public:
  explicit split(World& w);
};

// The Hellraptor's harden skin.
class hardenskin final : public FieldPiece {
 public:
  explicit hardenskin(World& w);
};

// The Predator's reflective skin.
class reflectiveskin final : public FieldPiece {
 public:
  explicit reflectiveskin(World& w);
};

// The ancient totems `ancientpower1` (speed), `ancientpower2` (poison), `ancientpower3` (shield).
class ancientpower final : public FieldPiece {
 public:
  ancientpower(World& w, int number);
  int number() const { return number_; }

 private:
  int number_;
};

// The Professor-Y's Destroyer guns `gun1obj` .. `gun4obj`.
class gunobj final : public FieldPiece {
 public:
  gunobj(World& w, int number);
  int number() const { return number_; }

 private:
  int number_;
};

// The two edge lines of the Professor-Y's field.
class redline2obj final : public FieldPiece {
 public:
  explicit redline2obj(World& w);
};

// The Blood Demon's companions.
class draculaobj final : public FieldPiece {
 public:
  explicit draculaobj(World& w);
};
class luciferobj final : public FieldPiece {
 public:
  explicit luciferobj(World& w);
};

// The invisible roaming points `follow1obj` .. `follow4obj`.
class followobj final : public Object {
 public:
  followobj(World& w, int number);
  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace fg
