// The frame's kinds. None is made by name: each is made by its room or by its own screen's code.
#include "frame/frame_kinds.hpp"

#include <array>

#include "frame/settings_dialog.hpp"

namespace fg {

namespace {

// clang-format off
constexpr auto kFrameKinds = std::to_array<KindDef>({
    // The main page.
    {"maindrawtextobj"}, {"maintopdrawtext"}, {"mainpagefaces"}, {"checkptbtn"},
    {"mainbigselectbtn"}, {"mainspinbtnobj"}, {"mainwikibtnobj"}, {"mainfarmbtnobj"},
    {"mainleftbtnobj"}, {"mainrightbtnobj"},
    {"mainsheep"}, {"maincloud"}, {"mainflysheep"}, {"mainfirebullet"},
    // Dialogs, messages and fades.
    {"dialogobj"}, {"yesobj"}, {"noobj"},
    {"ftextbox"}, {"textbox1"}, {"textbox2"},
    {"darkscreenobj"}, {"drawdiatxtfarmobj"}, {"drawfarmiap"},
    {"darkonobj"}, {"darkoffobj"}, {"upgradebarblue1"},
    {"failpagecontrol"},
    // Settings and sound.
    {"settingbtnobj"}, {"settingdialogobi"}, {"settingyesobj"},
    {"object_soundcontrol"}, {"soundonoffobj"},
    // The stray objects and the touch feedback.
    {"object_event"}, {"object_finger"}, {"resetbtn"}, {"crate"}, {"positiontrack"},
    {"timeenergy_obj"},
    // The tutorials' overlays and their moving finger.
    {"tutorialintroobj"}, {"tutorialupgradeobj"}, {"tutorialelementobj"}, {"tutorialsheepobj"},
    {"tutorialspellobj"}, {"tutorialsheep2obj"}, {"fingermoving"},
});

// clang-format on

}  // namespace

void add_frame_kinds(KindRegistry& kinds) {
  kinds.add(kFrameKinds);
  for (const SettingOptionRow& option : kSettingOptions) kinds.add(KindDef{option.kind});
}

}  // namespace fg
