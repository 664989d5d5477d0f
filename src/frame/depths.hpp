// Drawing depths the frame's shared objects agree on; a deeper (larger) depth draws first.
#pragma once

namespace fg::depths {

inline constexpr double kPageFaces = 10;      // button faces and the calendar bar, under all
inline constexpr double kMessageBox = -10;    // a message box's panel, under its text
inline constexpr double kTextDrawer = -20;    // the drawers that write the channels' texts
inline constexpr double kPointer = -30;       // the aiming pointer of the first round
// The first-run guidance pointer: over the farm's panels, status bar and back button (-150 ..
// -210), which it points through, and under the farm's message box and texts (-290, -300).
inline constexpr double kGuidancePointer = -250;
inline constexpr double kOverlay = -500;      // the half-dark overlay over the page
inline constexpr double kDialog = -600;       // a dialog above the overlay
inline constexpr double kDialogText = -700;   // the question drawn on the dialog
inline constexpr double kFade = -1000;        // the fade transition covers everything

}  // namespace fg::depths
