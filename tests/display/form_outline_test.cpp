/*
 * Checks PaintFormOutline, which paints a form header's steps onto a copy of the cleared area
 * picture. A FormSize step gives the picture that size and fills it with the button face colour,
 * and a Control step draws a dotted box whose dots invert the colour beneath them. Without a
 * FormSize step the picture keeps the area's size and contents, and sides taken from a damaged
 * header are limited to 0 through kMaxFormPictureSide.
 */
#include "display/form_outline.h"

#include <gtest/gtest.h>

#include "display/drawing_area.h"

namespace morvane {
namespace {

using Kind = FormOutlineStep::Kind;
constexpr Colour kWorkspace = kApplicationWorkspaceColour;

TEST(FormOutlineTest, TheFormIsFilledAndItsControlsOutlinedInvertedAndDotted) {
  // Each step is a kind and then four coordinates; the FormSize step 0,0,20,10 makes the picture
  // 20 by 10.
  FormHeader header{{{Kind::FormSize, 0, 0, 20, 10}, {Kind::Control, 2, 2, 8, 6}}};
  Raster picture = PaintFormOutline(header, Raster(50, 40, kWorkspace));
  ASSERT_EQ(picture.Width(), 20);
  ASSERT_EQ(picture.Height(), 10);
  const Colour inverted = kButtonFaceColour ^ 0xFFFFFFu;
  EXPECT_EQ(picture.Pixel(0, 0), kButtonFaceColour);
  EXPECT_EQ(picture.Pixel(2, 2), inverted);   // the dotted box starts at its corner
  EXPECT_EQ(picture.Pixel(3, 2), kButtonFaceColour);
  // Dots fall on every other pixel: 2,2 and 4,2 are inverted and 3,2 between them is not.
  EXPECT_EQ(picture.Pixel(4, 2), inverted);
  EXPECT_EQ(picture.Pixel(8, 6), inverted);   // the far corner is part of the box
  // Inside the box the fill stays untouched.
  EXPECT_EQ(picture.Pixel(5, 4), kButtonFaceColour);
}

TEST(FormOutlineTest, WithoutAFormSizeThePictureKeepsTheAreaSize) {
  Raster picture = PaintFormOutline(FormHeader{}, Raster(30, 20, kWorkspace));
  EXPECT_EQ(picture.Width(), 30);
  EXPECT_EQ(picture.Height(), 20);
  EXPECT_EQ(picture.Pixel(29, 19), kWorkspace);
}

// The outline is drawn onto the area as clearing leaves it: the old
// background picture stays until a form's size covers it.
TEST(FormOutlineTest, DrawsOntoTheAreaAsClearingLeftIt) {
  constexpr Colour kOldPicture = 0x123456;
  // The cleared area carries an 8 by 8 old picture in its top-left corner.
  Raster cleared(30, 20, kWorkspace);
  cleared.DrawPicture(Raster(8, 8, kOldPicture));
  const FormOutlineStep control{Kind::Control, 1, 1, 5, 5};
  Raster picture = PaintFormOutline(FormHeader{{control}}, cleared);
  // Without a FormSize step the control's dots invert the old picture's colour, and 9,9, past the
  // picture, keeps the workspace colour.
  EXPECT_EQ(picture.Pixel(1, 1), kOldPicture ^ 0xFFFFFFu);
  EXPECT_EQ(picture.Pixel(3, 3), kOldPicture);
  EXPECT_EQ(picture.Pixel(9, 9), kWorkspace);

  // A 12 by 12 FormSize step covers the old picture with its fill first, so the control's dots now
  // invert the button face colour.
  picture = PaintFormOutline(FormHeader{{{Kind::FormSize, 0, 0, 12, 12}, control}}, cleared);
  EXPECT_EQ(picture.Pixel(3, 3), kButtonFaceColour);
  EXPECT_EQ(picture.Pixel(1, 1), kButtonFaceColour ^ 0xFFFFFFu);
}

TEST(FormOutlineTest, ADamagedHeaderCannotAskForAHugePicture) {
  FormHeader header{{{Kind::FormSize, 0, 0, 2000000000, -5}, {Kind::Control, -2000000000, 0,
                                                              2000000000, 2000000000}}};
  // The huge width is held to kMaxFormPictureSide and the negative height becomes 0; the huge
  // control does not enlarge the picture.
  Raster picture = PaintFormOutline(header, Raster(10, 10, kWorkspace));
  EXPECT_EQ(picture.Width(), kMaxFormPictureSide);
  EXPECT_EQ(picture.Height(), 0);
}

}  // namespace
}  // namespace morvane
