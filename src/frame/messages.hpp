// The message box protocol: a caller sets one of the four channel texts and creates that
// channel's box; the boxes only time and fade, the room's drawer draws the text. Also the
// half-dark overlay and the two drawers of rooms without a drawer of their own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/object.hpp"

namespace fg {

// The text a box times. A `textbox2` times `ginfotext` unless it was made for `infotext`.
enum class Channel : std::uint8_t { finfo, ginfo, info };

// What tells one kind of message box from another.
struct MessageBoxRow {
  const char* kind;
  double x, y;              // where it is created
  double life_frames;       // its timer at creation; the expiry runs when it ends
  double fade_per_frame;    // opacity lost each frame, from 1
  double view_offset;       // kept at this many units below the view's top
  const char* picture;
  Channel channel;          // the text it times unless made for another
};

inline constexpr MessageBoxRow kFtextboxRow{"ftextbox", 224, 174, 90, 0.006, 176, "ftextbox", Channel::finfo};
inline constexpr MessageBoxRow kTextbox1Row{"textbox1", 224, 176, 30, 0.02, 176, "textbox1", Channel::ginfo};
inline constexpr MessageBoxRow kTextbox2Row{"textbox2", 224, 176, 90, 0.006, 176, "textbox2", Channel::ginfo};

// The spin room's one message whose box leaves the wheel blocked when it expires.
inline constexpr const char* kFreeSpinNotice = "Only active time is counted for free spin.";

// What the three boxes share: the fade, the view-following and the timer. Each box's expiry
// removes every half-dark overlay and then does what its kind does.
class MessageBox : public Object {
 public:
  enum Alarm : int { life = 0 };
  MessageBox(World& w, const MessageBoxRow& row, Channel times);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;

  const Channel channel;  // the text it times

 protected:
  virtual void expire() = 0;  // runs while the box still counts among its kind

 private:
  const MessageBoxRow& row_;
};

// The `finfotext` box: the last one to expire clears the text.
class ftextbox final : public MessageBox {
 public:
  explicit ftextbox(World& w) : MessageBox(w, kFtextboxRow, kFtextboxRow.channel) {}

 private:
  void expire() override;
};

// The short `ginfotext` box: it never clears the text.
class textbox1 final : public MessageBox {
 public:
  explicit textbox1(World& w) : MessageBox(w, kTextbox1Row, kTextbox1Row.channel) {}

 private:
  void expire() override {}
};

// The long `ginfotext` box and the timer of `infotext`: in the spin room it frees the wheel,
// and the last one to expire clears both texts.
class textbox2 final : public MessageBox {
 public:
  explicit textbox2(World& w, Channel times = kTextbox2Row.channel) : MessageBox(w, kTextbox2Row, times) {}

 private:
  void expire() override;
};

// A black screen-covering picture at half opacity; it does nothing itself.
class darkscreenobj final : public Object {
 public:
  explicit darkscreenobj(World& w);
};

// The farm hub's dialog drawer: the question of an open dialog, in black.
class drawdiatxtfarmobj final : public Object {
 public:
  explicit drawdiatxtfarmobj(World& w);
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

// The `ginfotext` drawer of rooms without the battle HUD: once per living box of each kind.
class drawfarmiap final : public Object {
 public:
  explicit drawfarmiap(World& w);
  void on_draw(Canvas& canvas) override;
};

// Showing a message: the channel's text is set and its box created, in one go.
void show_finfo(World& world, std::string text);        // `finfotext`, an `ftextbox`
void show_ginfo_short(World& world, std::string text);  // `ginfotext`, a `textbox1`
void show_ginfo_long(World& world, std::string text);   // `ginfotext`, a `textbox2`
void show_info(World& world, std::string text);         // `infotext`, a `textbox2`

// The boxes of every channel stand at one place, so the drawers write only the text of the
// newest box that has one: whether a living box of another channel, with a text to show, was
// made after every box of this one (a text drawn without a box of its own is covered by any).
bool covered_by_newer_message(World& world, Channel channel);
// Whether a living box of that kind times the channel's text.
bool box_times(World& world, const MessageBoxRow& kind, Channel channel);

// Puts a half-dark overlay at (x, y) and sets every overlay to half opacity.
void put_darkscreen(World& world, double x, double y);
void remove_darkscreens(World& world);

// Where the drawers write each channel, below the view's top, centred on x 400.
inline constexpr double kChannelX = 400;
inline constexpr double kFinfoOffset = 195;
inline constexpr double kGinfoOffset = 190;
inline constexpr double kDinfoOffset = 140;

// The texts as the drawers write them: font `font2`, centred on x, top at y.
void draw_channel_text(World& world, Canvas& canvas, double x, double y, const std::string& text,
                       Colour colour);

}  // namespace fg
