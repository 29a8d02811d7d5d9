/*
 * Generates the Visual Basic source of the animated CreateFormRegion and of ExampleAnimate. Each
 * coordinate is written as "(v + Anim * d)" from an initial object and its delta, then converted
 * to the running screen, scaled and offset. Rectangles, rounded rectangles and ellipses get one
 * API call each, while polygons reuse the shared polygon statements and get a GP point function
 * per axis. WriteAnimatedRegionFunction hands two callbacks to WriteRegionFunctionAround, which
 * lays out the function and calls them in list order, and the callbacks find each object's delta
 * by its position in the list.
 */
#include "animator/animated_region_function.h"

#include <cstdint>
#include <string>

#include "shapefiles/region_block_format.h"
#include "shapefiles/region_function_objects.h"
#include "shapefiles/vb_form_writer.h"

namespace morvane {
namespace {

// The interpolated value "(v + Anim * d)".
void WriteMoving(TextWriter& writer, int32_t value, int32_t difference) {
  // For value 10 and difference 5 this writes "(10 + Anim * 5)", which gives 10 at Anim 0 and 15
  // at Anim 1.
  writer.Text('(', value, " + Anim * ", difference, ')');
}

// With twips per pixel 15 the example becomes "(10 + Anim * 5) * ScaleX *15 /
// Screen.TwipsPerPixelX + OffsetX": design-screen pixels are turned into the running screen's
// pixels, then scaled and moved.
void WriteMovingX(TextWriter& writer, int32_t value, int32_t difference, int16_t twipsPerPixelX) {
  WriteMoving(writer, value, difference);
  writer.Text(" * ScaleX *", twipsPerPixelX, " / Screen.TwipsPerPixelX + OffsetX");
}

void WriteMovingY(TextWriter& writer, int32_t value, int32_t difference, int16_t twipsPerPixelY) {
  WriteMoving(writer, value, difference);
  writer.Text(" * ScaleY *", twipsPerPixelY, " / Screen.TwipsPerPixelY + OffsetY");
}

// Left, Top, Right, Bottom in the order the rectangle and ellipse calls take them, X values with
// the X settings and Y values with the Y settings.
void WriteMovingBox(TextWriter& writer, const DrawingObject& object, const DrawingObject& delta,
                    const WriterSettings& settings) {
  WriteMovingX(writer, object.Left, delta.Left, settings.TwipsPerPixelX);
  writer.Text(", ");
  WriteMovingY(writer, object.Top, delta.Top, settings.TwipsPerPixelY);
  writer.Text(", ");
  WriteMovingX(writer, object.Right, delta.Right, settings.TwipsPerPixelX);
  writer.Text(", ");
  WriteMovingY(writer, object.Bottom, delta.Bottom, settings.TwipsPerPixelY);
}

void WriteMovingObject(TextWriter& writer, const DrawingObject& object, const DrawingObject& delta,
                       int polygonNumber, const WriterSettings& settings) {
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
      writer.Text("    ObjectRegion = CreateRectRgn(");
      WriteMovingBox(writer, object, delta, settings);
      writer.Line(")");
      break;
    case ObjectType::RoundedRectangle:
      writer.Text("    ObjectRegion = CreateRoundRectRgn(");
      WriteMovingBox(writer, object, delta, settings);
      // Corner sizes are scaled but not offset.
      writer.Text(", ");
      // The stored radius is doubled because the call takes the corner ellipse's width and height,
      // and it is doubled in 32 bits so it cannot overflow; radius 8 with delta 2 writes "(16 +
      // Anim * 4)".
      WriteMoving(writer, 2 * int32_t{object.RoundedRectX}, 2 * int32_t{delta.RoundedRectX});
      writer.Text(" * ScaleX *", settings.TwipsPerPixelX, " / Screen.TwipsPerPixelX, ");
      WriteMoving(writer, 2 * int32_t{object.RoundedRectY}, 2 * int32_t{delta.RoundedRectY});
      writer.Line(" * ScaleY *", settings.TwipsPerPixelY, " / Screen.TwipsPerPixelY)");
      break;
    case ObjectType::Ellipse:
      writer.Text("    ObjectRegion = CreateEllipticRgn(");
      WriteMovingBox(writer, object, delta, settings);
      writer.Line(")");
      break;
    case ObjectType::Polygon:
      // The initial shape's fill mode holds for the whole animation.
      WritePolygonStatements(writer, object, polygonNumber, settings, "Anim, Counter");
      break;
  }
}

// Writes GPnX or GPnY, a Select Case over the point index that returns the moved coordinate. delta
// is indexed with the polygon's own indices, so it must hold at least as many points.
void WriteMovingPointFunction(TextWriter& writer, const DrawingObject& polygon,
                              const DrawingObject& delta, int polygonNumber, char axis) {
  writer.Line("Private Function GP", polygonNumber, axis,
              "(Anim As Double, Number As Integer) As Integer");
  writer.Line("    Select Case Number");
  for (size_t index = 0; index < polygon.PolyPoints.size(); ++index) {
    const PolyPoint& point = polygon.PolyPoints[index];
    const PolyPoint& difference = delta.PolyPoints[index];
    writer.Line("    Case ", index);
    writer.Line("        GP", polygonNumber, axis, " = ", axis == 'X' ? point.X : point.Y,
                " + Anim * ", axis == 'X' ? difference.X : difference.Y);
  }
  writer.Line("    End Select");
  writer.Line("End Function");
}

// The comment that opens the animated function's region definition block.
void WriteAnimatedBlockHead(TextWriter& writer) {
  writer.Line();
  writer.Line("'This function has been modified by Ostrane for Morvane");
  writer.Line("'Modifing this form in Morvane will loose animation.  If you");
  writer.Line("'have to change this form then you must re-animate it using Ostrane.");
  writer.Line();
  writer.Line("'Latest versions of Morvane can be found at my website at");
  writer.Line("'", kProductPageAddress, " or you can visit my main site");
  writer.Line("'with many other free programs and utilities at ", kMainSiteAddress);
  writer.Line();
  writer.Line("'Lines starting with '! are required for reading the form shape using the");
  writer.Line("'Import Form command in Morvane, but are not necessary for");
  writer.Line("'Visual Basic to display the form correctly.");
  writer.Line();
  writer.Line(kVisualBasicPrefixes.marker);
}

}  // namespace

void WriteAnimatedRegionFunction(TextWriter& writer, const DrawingObjectList& initial,
                                 const DrawingObjectList& deltas, const WriterSettings& settings,
                                 const std::function<void(int)>& progress) {
  // Each writer is called in list order (the point functions after all the
  // statements): a position of its own follows it to find the delta.
  size_t position = 0;
  auto objectStatements = [&](TextWriter& function, const DrawingObject& object,
                              int polygonNumber) {
    // Takes the delta at the object's list position and then advances, so it pairs them correctly
    // only with one call per object in list order.
    WriteMovingObject(function, object, *deltas[position++], polygonNumber, settings);
  };
  size_t polygonPosition = 0;
  auto pointCode = [&](TextWriter& trailing, const DrawingObject& polygon, int polygonNumber,
                       char axis) {
    while (initial[polygonPosition].get() != &polygon) ++polygonPosition;
    WriteMovingPointFunction(trailing, polygon, *deltas[polygonPosition], polygonNumber, axis);
  };
  // Only the initial list reaches the shared layout; the deltas enter only through the two
  // callbacks.
  WriteRegionFunctionAround(writer, kAnimatedRegionFunctionHead, WriteAnimatedBlockHead, initial,
                            {objectStatements, pointCode}, progress);
}

void WriteExampleAnimate(TextWriter& writer) {
  writer.Line(kExampleAnimateHead);
  writer.Line("    'Direction= 1 for forwards, -1 for backwards");
  writer.Line("    Dim iStep As Double");
  writer.Line("                '0 to 1 for forwards, 1 to 0 for backwards");
  // Direction 1 gives For iStep = 0 To 1 Step 1/NumSteps, and -1 gives For iStep = 1 To 0 Step
  // -1/NumSteps.
  writer.Line(
      "    For iStep = -(Direction - 1) / 2 To (1 + Direction) / 2 Step (Direction / NumSteps) "
      "'Step from 0% animation to 100% animation in NumSteps");
  writer.Line("        DeleteObject ResultRegion");
  // Scale 1 and offsets 0 build the shape at the size and place it was designed for.
  writer.Line("        SetWindowRgn Me.hWnd, CreateFormRegion(iStep, 1, 1, 0, 0), True");
  writer.Line("        DoEvents");
  writer.Line("    Next iStep");
  writer.Line("End Sub");
}

}  // namespace morvane
