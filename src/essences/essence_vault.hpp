// The farm's Essence Vault screen: its button `essbtnobj`, which opens the screen one frame
// after the tap; the backdrop `essbgobj`, whose timer saves the whole essence state; the fifteen
// invisible kind tap areas `esslist1obj` .. `esslist15obj` (one kind with its number), which
// choose a kind and put it into the selected slot; and the kind and vault level-ups
// `essupgradebtn` and `essvaultupgradebtn`. The screen is a row of the panel table.
#pragma once

#include "frame/panels.hpp"
#include "platform/object.hpp"

namespace fg {

class GameState;

namespace essences {

inline constexpr const char* kEquippedTwice = "Cannot equip more than once.";
inline constexpr const char* kUpgradeDone = "Upgrade Successful.";
inline constexpr const char* kTooFewClovers = "Not enough White-Clover.";
inline constexpr const char* kVaultAtTop = "Max Level Attained.";

// The level-ups as the buttons run them, each on the state alone: the message to show (null
// for none) and whether the vault rose.
const char* raise_kind_level(GameState& state);
struct VaultRaise {
  const char* message = nullptr;
  bool raised = false;
};
VaultRaise raise_vault_level(GameState& state);

}  // namespace essences

// The Essence Vault screen: the backdrop, the two buttons, the six slots and the fifteen kind
// areas, holding `menuopen`.
extern const PanelRow kEssenceVaultPanel;

// Asks the backdrop to save the essence state in the next frame (nothing while it is closed).
void request_essence_save(World& world);

class essbtnobj final : public Object {
 public:
  enum Alarm : int { open_screen = 0 };
  explicit essbtnobj(World& w);
  void on_release() override;
  void on_alarm(int index) override;
};

class essbgobj final : public Object {
 public:
  enum Alarm : int { save_state = 0 };
  explicit essbgobj(World& w);
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
};

class esslistobj final : public Object {
 public:
  esslistobj(World& w, int kind);
  int number() const { return kind_; }
  void on_release() override;

 private:
  int kind_;
};

class essupgradebtn final : public Object {
 public:
  explicit essupgradebtn(World& w);
  void on_release() override;
};

class essvaultupgradebtn final : public Object {
 public:
  explicit essvaultupgradebtn(World& w);
  void on_release() override;
};

}  // namespace fg
