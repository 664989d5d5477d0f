// The DOJO's field objects: the Dojo Master's smoke screen and the Dojo Sensei's illusions, one
// real and five fakes. The illusions belong to the Sensei that cast them: the real one wears that
// Sensei's super armour down, a fake one heals that Sensei.
#pragma once

#include "platform/object.hpp"

namespace fg {

class enemy;

// Grey clouds drifting over the visible field while a Dojo Master lives; the misses come from
// the Master itself.
class smokescreeneffect final : public Object {
 public:
  static constexpr double kPuffOneIn = 10;
  explicit smokescreeneffect(World& w);
  void on_step() override;
};

// What both illusions share: their picture and the Sensei they belong to.
class SenseiIllusion : public Object {
 public:
  // The cloud it belongs to, or null once that cloud is gone.
  enemy* boss() const;

 protected:
  SenseiIllusion(World& w, const char* kind, ObjectId boss);

 private:
  ObjectId boss_;
};

// The real illusion: each cannon shot takes one point of its Sensei's super armour, and at 0 all
// illusions break.
class senseiillusionobj final : public SenseiIllusion {
 public:
  static constexpr double kAlpha = 0.9;
  senseiillusionobj(World& w, ObjectId boss);
  void on_create() override;
  void on_destroy() override;

 private:
  void shot(Object& bullet);
};

// A fake illusion: the cannon shot passes through it and heals its Sensei by half a point.
class senseifakerillusionobj final : public SenseiIllusion {
 public:
  static constexpr double kHeal = 0.5;
  senseifakerillusionobj(World& w, ObjectId boss);
  void on_create() override;
  void on_destroy() override;

 private:
  void shot(Object& bullet);
};

}  // namespace fg
