// The play field as it starts: every object's place, size, colour, caption and timer setting.
#include "scene/form.h"

namespace scene {
namespace {

// Builds the starting scene in one constructor. The constants and small functions above it supply
// colours, label layouts and pictures, and the initializer list hands each object the form, its
// own name as text and its starting values. Passing the form is what lets an object join the
// layout list that drawing, hit-testing and Timers() walk. Places and sizes are in twips, 15 to a
// pixel on a 96-dpi screen, so the 1320 twips that the blue lines span at the left are 88 pixels.
constexpr Colour kYellow = RGB(255, 255, 0);
// Red is the low byte, so this packs to C0C000 in hex, with blue first; the values can't be read
// as the usual RRGGBB.
constexpr Colour kTeal = RGB(0, 192, 192);
constexpr Colour kBrightGreen = RGB(0, 255, 0);
constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kBlue = RGB(0, 0, 255);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kLightGrey = RGB(192, 192, 192);
constexpr Colour kGrey = RGB(128, 128, 128);
// Nine pixels holds at 15 twips to a pixel. At 120 dpi a pixel is 12 twips and the same star spans
// 11.25, which ToPixels rounds outward.
constexpr float kStar = 135;  // every star is 9 pixels across

// The common case of a label: left-aligned, with the defaults for the two fields after the
// alignment. Label23, Label20 and Label5 each differ in one of these and so spell out the whole
// layout in the constructor.
LabelLayout Text(std::string caption, Colour colour, float left, float top, float width,
                 float height) {
  // The order of the values is that of the fields, with left and top before width and height.
  // Label20, for instance, starts at -7560 with a width of 7815, so its right edge is at 255 and
  // only 17 pixels reach into the window.
  return {std::move(caption), colour, left, top, width, height, Alignment::kLeft, {}, false};
}

// The numbers here belong to the picture and are separate from the place and size of the object
// showing it, which are given in the constructor: 12 and 400 here, 180 and 6240 for Image7.
Picture Beam() {
  return {"beam.gif", 12, 400};
}
Picture Ship() {
  return {"ship.gif", 63, 125};
}
Picture Enemy() {
  return {"enemy.gif", 91, 198};
}
Picture Moon() {
  return {"moon.gif", 79, 79};
}
Picture Nebula() {
  return {"nebula.jpg", 800, 600};
}
Picture RockyPlanet() {
  return {"planet.gif", 436, 435};
}
Picture GasGiant() {
  return {"gas_giant.gif", 307, 304};
}

}  // namespace

// Members are constructed in the order form.h declares them, whatever the order of this list, so
// stacking is changed there and this list is kept in step. Timer24 comes first and lies on top;
// Image4 comes last and is drawn first. While the objects are built, only layout_ exists already:
// the size, the damage log and the service pointers are declared after them, so an object's
// constructor must not use these through the form. The services stay null until Attach, which also
// fits the labels to their captions.
Form::Form()
    : Timer24(*this, "Timer24", 1, true),
      Timer23(*this, "Timer23", 1, false),
      Timer22(*this, "Timer22", 100, true),
      Timer21(*this, "Timer21", 100, true),
      Timer20(*this, "Timer20", 100, true),
      Timer19(*this, "Timer19", 100, true),
      Timer18(*this, "Timer18", 100, true),
      Timer17(*this, "Timer17", 100, true),
      Timer16(*this, "Timer16", 100, true),
      Timer15(*this, "Timer15", 100, true),
      Timer14(*this, "Timer14", 100, true),
      Timer13(*this, "Timer13", 100, true),
      Timer12(*this, "Timer12", 100, true),
      Timer11(*this, "Timer11", 100, false),
      Timer10(*this, "Timer10", 100, true),
      Timer9(*this, "Timer9", 100, true),
      Timer8(*this, "Timer8", 100, true),
      Timer7(*this, "Timer7", 100, true),
      Timer6(*this, "Timer6", 100, true),
      Timer5(*this, "Timer5", 100, true),
      Timer4(*this, "Timer4", 100, true),
      Timer3(*this, "Timer3", 100, true),
      Timer2(*this, "Timer2", 100, true),
      Timer1(*this, "Timer1", 100, false),
      Label23(*this, "Label23",
              {"", RGB(0, 64, 0), 0, 5280, 1335, 255, Alignment::kCentre, {}, false}),
      Label22(*this, "Label22", Text("Enable Mouse Mode", kYellow, 0, 3960, 1335, 375)),
      Label21(*this, "Label21",
              Text("Transparent Mode (Still Buggy)", kYellow, 0, 3360, 1335, 495)),
      Image7(*this, "Image7", Beam(), 6000, 2160, 180, 6240, false),
      Label20(*this, "Label20",
              {"Left && Right Keys to move, Space bar to fire.",
               kRed,
               -7560,
               5160,
               7815,
               495,
               Alignment::kLeft,
               {18, true},
               false}),
      Line10(*this, "Line10", kBlue, 0, 480, 1320, 480, 2, true),
      Line7(*this, "Line7", kBlue, 1320, 480, 1320, 1680, 2, true),
      Line9(*this, "Line9", kBlue, 0, 5160, 1320, 5160, 2, true),
      Line6(*this, "Line6", kBlue, 0, 1680, 1320, 1680, 2, true),
      Label19(*this, "Label19", Text("0", kTeal, 480, 1320, 735, 255)),
      Label18(*this, "Label18", Text("0", kTeal, 600, 1080, 735, 255)),
      Label17(*this, "Label17", Text("0", kTeal, 360, 840, 735, 255)),
      Label16(*this, "Label16", Text("Total :", kTeal, 0, 1320, 495, 255)),
      Label15(*this, "Label15", Text("Misses :", kTeal, 0, 1080, 615, 255)),
      Label14(*this, "Label14", Text("Hits :", kTeal, 0, 840, 375, 255)),
      Label13(*this, "Label13", Text("Shots Fired :", RGB(0, 255, 255), 0, 600, 1095, 255)),
      Label12(*this, "Label12", Text("Minimize", kYellow, 0, 4560, 735, 255)),
      Label10(*this, "Label10", Text("Pause Game", kYellow, 0, 1920, 1095, 255)),
      Label9(*this, "Label9", Text("Turn Effects Off", kYellow, 0, 2640, 1215, 255)),
      Label8(*this, "Label8", Text("Turn Planets Off", kYellow, 0, 3000, 1215, 255)),
      Label5(*this, "Label5", {"n00b", kRed, 0, 240, 360, 195, Alignment::kLeft, {}, true}),
      Label4(*this, "Label4", Text("Exit", kYellow, 0, 4920, 375, 255)),
      Label3(*this, "Label3", Text("Turn Music Off", kYellow, 0, 2280, 1095, 255)),
      MediaPlayer2(*this, "MediaPlayer2", "gamemusic.wav", 9999),
      Label2(*this, "Label2", Text("Score :", RGB(0, 192, 0), 0, 0, 615, 255)),
      Label1(*this, "Label1", Text("0", kBrightGreen, 600, 0, 615, 255)),
      MediaPlayer1(*this, "MediaPlayer1", "", 1),
      Line3(*this, "Line3", kWhite, 1080, 1920, 1080, 2280, 1, true),
      Line8(*this, "Line8", kBlue, 1320, 5160, 1320, 1680, 2, true),
      Image1(*this, "Image1", Ship(), 1560, 1320, 795, 1275, true),
      Image2(*this, "Image2", Enemy(), 6840, -960, 555, 1125, true),
      Label11(*this, "Label11", Text("100", kBrightGreen, 8400, 2160, 735, 255)),
      Image6(*this, "Image6", Moon(), 3240, 7200, 1740, 1605, true),
      Image5(*this, "Image5", Nebula(), 0, 0, 15, 0, true),
      Image3(*this, "Image3", RockyPlanet(), 4920, 3240, 1425, 1275, true),
      Label7(*this, "Label7", Text("0", kBrightGreen, 9360, 5760, 1215, 255)),
      Label6(*this, "Label6", Text("100", kBrightGreen, 2760, 960, 1215, 255)),
      Line5(*this, "Line5", kLightGrey, 5640, 2160, 5640, 2400, 1, true),
      Line4(*this, "Line4", kWhite, 3360, 1800, 3360, 1920, 1, true),
      Line2(*this, "Line2", kWhite, 3600, 3240, 3600, 3480, 1, true),
      Shape9(*this, "Shape9", kWhite, 3720, 7080, kStar, kStar),
      Shape8(*this, "Shape8", kLightGrey, 1200, 5400, kStar, kStar),
      Shape7(*this, "Shape7", kLightGrey, 14040, 8160, kStar, kStar),
      Shape6(*this, "Shape6", kGrey, 7920, 6600, kStar, kStar),
      Shape5(*this, "Shape5", kWhite, 14280, 3840, kStar, kStar),
      Line1(*this, "Line1", kYellow, 2760, 2400, 2760, 120, 1, false),
      Shape3(*this, "Shape3", kLightGrey, 5640, 4320, kStar, kStar),
      Shape4(*this, "Shape4", RGB(224, 224, 224), 9240, 960, kStar, kStar),
      Shape2(*this, "Shape2", kGrey, 11880, 1440, kStar, kStar),
      Image4(*this, "Image4", GasGiant(), 9120, 7200, 420, 420, true) {}

}  // namespace scene
