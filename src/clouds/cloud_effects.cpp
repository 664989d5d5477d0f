// The damage number, the rising texts, the cast point and its sparks, the giddy star and the
// screen shake.
#include "clouds/cloud_effects.hpp"

#include <cmath>

#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
// Shows the short-lived signs of battle: damage numbers, rising texts, the cast point with its
// sparks, the giddy star and the screen shake. The damage number counts its own frames, while the
// rising texts and the cast point use the `life` alarm. `RisingText` does the timing and drawing
// and asks each kind for its `text()` at every draw, so a figure taken from the game state follows
// changes while it floats. The cast point makes `specialfx` objects that fly towards it and leave
// sparks behind.
enum Alarm : int { life = 0 };
}  // namespace

// --- damage number ---------------------------------------------------------------------------

showdmgobj::Look showdmgobj::Look::of(World& w) {
  return {.font = w.catalog().font("bigtxt"), .clouds = w.query_kind("enemy"), .fonts = w.catalog().font_count()};
}

// The font count serves as the stamp of a look: once it differs, the stored look counts as out of
// date.
bool showdmgobj::Look::current(World& w) const { return fonts == w.catalog().font_count(); }

showdmgobj::showdmgobj(World& w, double lost) : Object(w, "showdmgobj"), newhitpoint(lost) {
  depth = cloud_depths::kRisingText;
}

// Takes a look prepared by the caller, which spares this number the catalogue and kind lookups as
// long as the look is still current.
showdmgobj::showdmgobj(World& w, double lost, const Look& look) : showdmgobj(w, lost) { look_ = look; }

void showdmgobj::on_create() {
  // Copied now, so a later change of the shared element code does not recolour a number already
  // rising.
  dmgcolor = game_state(world()).unsaved.dmgelement;
  yup = 0;
  if (!look_.current(world())) look_ = Look::of(world());
}

void showdmgobj::on_step() {
  // Counted in whole frames, so the number is gone in exactly its 51st frame.
  if (risen_frames_ < kRiseFrames) {
    ++risen_frames_;
    // Runs from 0 towards 1 and drives both the rise and the fading.
    yup = static_cast<double>(risen_frames_) / kRiseFrames;
  } else {
    destroy();
  }
}

std::string showdmgobj::text() const {
  return std::floor(newhitpoint) == newhitpoint ? num_text(newhitpoint) : fixed_text(newhitpoint, 0, 1);
}

void showdmgobj::on_draw(Canvas& canvas) {
  // Hides the number for a zero loss or when no cloud is left; its frames are still counted in
  // `on_step`, so it ends on time.
  if (newhitpoint == 0 || !world().exists(look_.clouds)) return;
  // The text is built only at the first draw and when the value changes. The extra flag is needed
  // because `shown_for_` alone cannot tell that nothing has been built yet.
  if (!shown_made_ || shown_for_ != newhitpoint) {
    shown_ = text();
    shown_for_ = newhitpoint;
    shown_made_ = true;
  }
  TextStyle style;
  style.font = look_.font;
  style.colour = kDamageColours[static_cast<std::size_t>(code_or_none(dmgcolor, 6))];
  style.alpha = 1 - yup;
  // Halfway, with `yup` at 0.5, the number stands 15 units above its start at half opacity.
  canvas.text(x, y - 30 * yup, shown_, style);
}

// --- rising texts ----------------------------------------------------------------------------

RisingText::RisingText(World& w, const char* kind, Colour colour) : Object(w, kind), colour_(colour) {
  depth = cloud_depths::kRisingText;
}

void RisingText::on_create() {
  alarm[life] = kLifeFrames;
  set_vspeed(-1);
}

void RisingText::on_alarm(int index) {
  if (index == life) destroy();
}

void RisingText::on_draw(Canvas& canvas) {
  if (!shown()) return;
  TextStyle style;
  style.font = world().catalog().font(kPopupFont);
  style.colour = colour_;
  style.halign = HAlign::center;
  canvas.text(x, y, text(), style);
}

bool RisingText::any_cloud() const { return world().exists("enemy"); }

namespace {
// "-12", "+5". Built by appending: GCC 12 warns falsely (-Wrestrict) on "-" + std::string.
std::string signed_text(char sign, double value) {
  std::string text(1, sign);
  text += num_text(value);
  return text;
}
}  // namespace

std::string showdamageobj::text() const {
  const GameState& s = game_state(world());
  // With a damage of 100 and a `spellcost(6)` of 100 the factor is 2 + 1, so the text reads
  // "-300".
  return signed_text('-', round_whole(s.damage * (2 + s.spellcost(6) / 100)));
}

std::string showcriobj::text() const { return signed_text('-', game_state(world()).damage * 2); }

std::string showcriobj2::text() const {
  const GameState& s = game_state(world());
  return signed_text('-', round_whole(s.damage * s.legendsheep));
}

// Asks for the first cloud at every draw, so the figure can change while the text rises; with no
// cloud the text is empty.
std::string showgold1obj::text() const {
  const enemy* first = first_cloud(world());
  return first ? signed_text('+', first->goldgain) : std::string();
}

std::string showgold2obj::text() const { return signed_text('+', goldtowergain); }

// --- cast point and sparks -------------------------------------------------------------------

effectspawn::effectspawn(World& w) : Object(w, "effectspawn") { set_picture("effectspawn"); }

void effectspawn::on_create() { alarm[life] = kBurstFrames; }

void effectspawn::on_step() {
  const double sx = world().random().random(View::kWidth);
  const double sy = world().random().random(View::kHeight);
  world().create<specialfx>(sx, sy);
}

// The alarm sets off the burst without destroying the object, so `on_step` goes on making sparks
// until something else removes it.
void effectspawn::on_alarm(int index) {
  if (index != life) return;
  world().effects().create(EffectKind::firework, x, y, EffectSize::large, colours::white, true,
                           world().random());
}

specialfx::specialfx(World& w) : Object(w, "specialfx") {
  set_picture("specialfx");
  on_overlap("effectspawn", &specialfx::reach);
}

void specialfx::on_create() {
  const double s = 15 + world().random().random(25);
  // Aims once, at the cast point's place of this moment, with a speed between 15 and 40. Without a
  // cast point no motion is set.
  if (const Object* target = world().first("effectspawn")) move_towards_point(target->x, target->y, s);
}

void specialfx::on_step() {
  world().effects().create(EffectKind::spark, x, y, EffectSize::small, colours::white, true,
                           world().random());
}

// --- giddy star and shake --------------------------------------------------------------------

giddystarobj::giddystarobj(World& w) : Object(w, "giddystarobj") {}

void giddystarobj::on_step() {
  Random& r = world().random();
  // Lets about one step in five through; the spark then lands within 15 units sideways and 5 up or
  // down.
  if (!r.chance(5)) return;
  const double a = r.random(30) - 15;
  const double b = r.random(10) - 5;
  world().effects().create(EffectKind::spark, x + a, y + b, EffectSize::small, colours::yellow, false, r);
}

void shakingscreenobj::on_step() {
  // The tilt is drawn from -`amt` to `amt` before `amt` shrinks. Starting at 5, the swing narrows
  // by 0.5 a step and the object goes in its tenth step.
  world().view().angle = world().random().random(2 * amt) - amt;
  amt -= 0.5;
  if (amt <= 0) destroy();
}

// The last step leaves a random tilt behind; without this reset the view would stay crooked.
void shakingscreenobj::on_destroy() { world().view().angle = 0; }

}  // namespace fg
