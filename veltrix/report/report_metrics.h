#pragma once

namespace veltrix {

// Sizes of the report's text and decorations, in page units (hundredths of a millimetre).

inline constexpr int kBodyHeight = 333;
// Section titles are 500 taller, in red, centred.
inline constexpr int kTitleHeight = kBodyHeight + 500;
// The cover lists its rows at the title size less half a step.
inline constexpr int kCoverRowHeight = kTitleHeight - 250;
inline constexpr int kFrameCorner = 400;

// Lengths the layout gives in screen pixels, counted on a 96 dpi screen.
inline constexpr int screenPixels(int pixels) {
    return (pixels * 2540 + 48) / 96;
}
// The logo is drawn 69 screen pixels high, 100 in from the left and top edges of the page.
inline constexpr int kLogoHeight = screenPixels(69);
inline constexpr int kLogoOffset = 100;
// Chart pictures fill a square of seven 97-pixel picture boxes.
inline constexpr int kPictureSide = 7 * screenPixels(97);

// Two lengths are the width in screen pixels of a text in the window font (Arial 8 pt on a
// 96 dpi screen), added as page units: "XXXXXXXXXX" moves the labels of the page header, and
// "99,999.99" the right ends of the numbers of the data reports (about half a millimetre).
inline constexpr int kHeaderLabelEnd = 15000 + 70;
inline constexpr int kNumberOverhang = 48;

}  // namespace veltrix
