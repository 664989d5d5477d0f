// The boss companions and the objects that removed clouds leave on the field. Here they exist,
// stand where they were made and look like what they are; what each one does is built later,
// with the abilities of the clouds.
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

// What every such object shares: its picture, and its place among the field objects' depths.
class FieldLeaving : public Object {
 protected:
  FieldLeaving(World& w, KindName kind, std::string_view picture);
};

// What a removed Splitter may leave.
class split final : public FieldLeaving {
 public:
  explicit split(World& w);
};

// The Hellraptor's harden skin.
class hardenskin final : public FieldLeaving {
 public:
  explicit hardenskin(World& w);
};

// The Predator's reflective skin.
class reflectiveskin final : public FieldLeaving {
 public:
  explicit reflectiveskin(World& w);
};

// The ancient totems `ancientpower1` (speed), `ancientpower2` (poison), `ancientpower3` (shield).
class ancientpower final : public FieldLeaving {
 public:
  ancientpower(World& w, int number);
  int number() const { return number_; }

 private:
  int number_;
};

// The Professor-Y's Destroyer guns `gun1obj` .. `gun4obj`.
class gunobj final : public FieldLeaving {
 public:
  gunobj(World& w, int number);
  int number() const { return number_; }

 private:
  int number_;
};

// The two edge lines of the Professor-Y's field.
class redline2obj final : public FieldLeaving {
 public:
  explicit redline2obj(World& w);
};

// The Blood Demon's companions.
class draculaobj final : public FieldLeaving {
 public:
  explicit draculaobj(World& w);
};
class luciferobj final : public FieldLeaving {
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
