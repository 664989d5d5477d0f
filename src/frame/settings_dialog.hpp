// The settings dialog `settingdialogobi`, opened by the settings button `settingbtnobj` (and by
// the battle room's key 77): four options (restart the room, back to the main page, sound on or
// off, exit the game) chosen by a tap and carried out by its Yes `settingyesobj`, and closed
// without action by the shared No. Also the battle music `object_soundcontrol`.
#pragma once

#include <array>
#include <string_view>

#include "platform/object.hpp"

namespace fg {

class Catalog;
class GameState;

// Opens the settings dialog at (400, 200) unless a panel holds the battle screen (`btnactivate`)
// or a yes/no or settings dialog is open. True when it opened.
bool open_settings_dialog(World& world);

// Removes the dialog, its Yes, the four options, every No and every half-dark overlay.
void close_settings_dialog(World& world);

inline constexpr double kSettingsDialogX = 400, kSettingsDialogY = 200;
inline constexpr int kSettingsKey = 77;  // the battle room's key for the dialog

class settingbtnobj final : public Object {
 public:
  explicit settingbtnobj(World& w);
  void on_release() override;
};

class settingdialogobi final : public Object {
 public:
  explicit settingdialogobi(World& w);
  void on_create() override;
  void on_draw(Canvas& canvas) override;  // the panel with the four option faces
};

class settingyesobj final : public Object {
 public:
  explicit settingyesobj(World& w);
  void on_release() override;
};

// One option: where it stands, the question it sets when chosen and what Yes then does.
struct SettingOptionRow {
  const char* kind;
  double x, y;
  std::string_view question;
  std::string_view question_while_silent;  // instead, while `sound` is not 1; empty: the same
  void (*action)(World&);
  const char* face;  // the option's face, drawn by the dialog
};

extern const std::array<SettingOptionRow, 4> kSettingOptions;

// An option button: hidden unless it is the chosen one, and it takes taps while hidden.
class SettingOption : public Object {
 public:
  SettingOption(World& w, const SettingOptionRow& row);
  void on_release() override;
  const SettingOptionRow& row() const { return row_; }
  std::string_view question(const GameState& state) const;

 private:
  const SettingOptionRow& row_;
};

class settingretrybtn final : public SettingOption {
 public:
  explicit settingretrybtn(World& w) : SettingOption(w, kSettingOptions[0]) {}
};
class settinghomebtn final : public SettingOption {
 public:
  explicit settinghomebtn(World& w) : SettingOption(w, kSettingOptions[1]) {}
};
class settingsoundbtn final : public SettingOption {
 public:
  explicit settingsoundbtn(World& w) : SettingOption(w, kSettingOptions[2]) {}
};
class settingexitbtn final : public SettingOption {
 public:
  explicit settingexitbtn(World& w) : SettingOption(w, kSettingOptions[3]) {}
};

// The battle music: stops what plays when the room starts and fades the stage music in; its
// timer 0, set to 30 by a boss day's round and by the reward after a boss day, switches to the
// boss music or back to the stage music by the day.
class object_soundcontrol final : public Object {
 public:
  enum Alarm : int { switch_music = 0, fade_in = 1 };
  static constexpr double kSwitchFrames = 30;
  static constexpr double kStageVolume = 0.5;
  static constexpr double kFadeInMilliseconds = 5000;

  explicit object_soundcontrol(World& w);
  void on_create() override;
  void on_alarm(int index) override;
};

// Sets timer 0 of the battle music to 30 frames: what a boss day's round and the reward after a
// boss day do.
void switch_battle_music_soon(World& world);

// The pictures of the dialog, its buttons and options, and the settings button.
void add_settings_catalog(Catalog& catalog);

}  // namespace fg
