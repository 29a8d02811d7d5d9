/*
 * Writes a Visual Basic form that shapes its own window. WriteFormHeader checks and writes the
 * form's placement in twips. WriteFormDeclarations adds the declarations, and
 * WriteVisualBasicRegionFunction writes CreateFormRegion, which builds one region per object and
 * combines them. WriteFormEvents closes with the event procedures. Callers call these in that
 * order on one TextWriter. Every coordinate is emitted as an expression that rescales design
 * pixels to the running screen and adds the form's offset. Each polygon also gets GP<n>X and
 * GP<n>Y functions that return its points.
 */
#include "shapefiles/vb_form_writer.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "shapefiles/region_block_format.h"
#include "shapefiles/region_block_writer.h"
#include "shapefiles/region_function_objects.h"

namespace morvane {
namespace {

// VB5/6 places the form's client area; VB4 the whole window.
struct HeaderLabels {
  std::string_view version;
  std::string_view height;
  std::string_view width;
  std::string_view left;
  std::string_view top;
};
// VB5 labels name the client area and VB4 labels the whole window, so the same numbers would mean
// different sizes.
constexpr HeaderLabels kVisualBasic5Labels{
    "Version 5.00",
    "   ClientHeight = ", "   ClientWidth = ", "   ClientLeft = ", "   ClientTop = "};
constexpr HeaderLabels kVisualBasic4Labels{
    "Version 4.00", "   Height = ", "   Width = ", "   Left = ", "   Top = "};

// The header's numbers in twips, wide enough never to wrap.
struct FormPlacement {
  int64_t height = 0;
  int64_t width = 0;
  int64_t left = 0;
  int64_t top = 0;
};

FormPlacement PlaceForm(const ShapeDocument& document, bool wholeWindow,
                        const WriterSettings& settings) {
  // The product is taken in 64 bits: 32767 pixels at 15 twips a pixel already exceeds 16 bits.
  const int64_t extentWidth = int64_t{document.ShapeExtentX} * settings.TwipsPerPixelX;
  const int64_t extentHeight = int64_t{document.ShapeExtentY} * settings.TwipsPerPixelY;
  FormPlacement placement;
  placement.height = extentHeight;
  placement.width = extentWidth;
  if (wholeWindow) {
    // For VB4 the frame counts twice and the caption once. 200 pixels with FrameY 4, CaptionY 18
    // and 15 twips a pixel gives (200 + 8 + 18) * 15 = 3390.
    placement.height =
        (int64_t{document.ShapeExtentY} + 2 * int64_t{settings.FrameY} + settings.CaptionY) *
        settings.TwipsPerPixelY;
    placement.width =
        (int64_t{document.ShapeExtentX} + 2 * int64_t{settings.FrameX}) * settings.TwipsPerPixelX;
  }
  // Centred on the saving machine's screen by the shape's own extent; the
  // division truncates.
  placement.left = (settings.ScreenWidthTwips - extentWidth) / 2;
  placement.top = (settings.ScreenHeightTwips - extentHeight) / 2;
  return placement;
}

// The header's sizes are 16-bit in the form format.
Status CheckHeaderSize(std::string_view dimension, int64_t twips) {
  // The header sizes must lie in -32768..32767.
  constexpr int64_t kLowest = std::numeric_limits<int16_t>::min();
  constexpr int64_t kHighest = std::numeric_limits<int16_t>::max();
  if (twips >= kLowest && twips <= kHighest) return Status::Ok();
  std::string message = "The shape does not fit a Visual Basic form: its ";
  message.append(dimension).append(" of ");
  AppendInteger(message, twips);
  message.append(" twips is beyond the form header's limit of ");
  // The message names the limit crossed. A height of 40000 gives "...its height of 40000 twips is
  // beyond the form header's limit of 32767.".
  AppendInteger(message, twips > kHighest ? kHighest : kLowest);
  message.append(".");
  return Failure{std::move(message)};
}

// Design pixels to the running screen's pixels, scaled and offset.
void WriteScaledX(TextWriter& writer, int32_t value, int16_t twipsPerPixelX) {
  // For value 10 at 15 twips a pixel this writes "10 * ScaleX *15 / Screen.TwipsPerPixelX +
  // OffsetX".
  writer.Text(value, " * ScaleX *", twipsPerPixelX, " / Screen.TwipsPerPixelX + OffsetX");
}

void WriteScaledY(TextWriter& writer, int32_t value, int16_t twipsPerPixelY) {
  writer.Text(value, " * ScaleY *", twipsPerPixelY, " / Screen.TwipsPerPixelY + OffsetY");
}

void WriteBoxArguments(TextWriter& writer, const DrawingObject& object,
                       const WriterSettings& settings) {
  // The four arguments run left, top, right, bottom, as the region calls in the generated code
  // take them.
  WriteScaledX(writer, object.Left, settings.TwipsPerPixelX);
  writer.Text(", ");
  WriteScaledY(writer, object.Top, settings.TwipsPerPixelY);
  writer.Text(", ");
  WriteScaledX(writer, object.Right, settings.TwipsPerPixelX);
  writer.Text(", ");
  WriteScaledY(writer, object.Bottom, settings.TwipsPerPixelY);
}

void WriteObjectStatements(TextWriter& writer, const DrawingObject& object, int polygonNumber,
                           const WriterSettings& settings) {
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
      writer.Text("    ObjectRegion = CreateRectRgn(");
      WriteBoxArguments(writer, object, settings);
      writer.Line(")");
      break;
    case ObjectType::RoundedRectangle:
      writer.Text("    ObjectRegion = CreateRoundRectRgn(");
      WriteBoxArguments(writer, object, settings);
      // Corner sizes are scaled but not offset.
      writer.Line(", ", 2 * int32_t{object.RoundedRectX}, " * ScaleX *", settings.TwipsPerPixelX,
                  " / Screen.TwipsPerPixelX, ", 2 * int32_t{object.RoundedRectY}, " * ScaleY *",
                  settings.TwipsPerPixelY, " / Screen.TwipsPerPixelY)");
      break;
    case ObjectType::Ellipse:
      writer.Text("    ObjectRegion = CreateEllipticRgn(");
      WriteBoxArguments(writer, object, settings);
      writer.Line(")");
      break;
    case ObjectType::Polygon:
      // The point argument "Counter" is the loop variable of the generated For loop, so each pass
      // fetches point Counter.
      WritePolygonStatements(writer, object, polygonNumber, settings, "Counter");
      break;
  }
}

void WritePointFunction(TextWriter& writer, const DrawingObject& polygon, int polygonNumber,
                        char axis) {
  // For polygon 3 and axis 'X' this opens "Private Function GP3X(Number As Integer) As Integer".
  writer.Line("Private Function GP", polygonNumber, axis, "(Number As Integer) As Integer");
  writer.Line("    Select Case Number");
  int32_t index = 0;
  for (const PolyPoint& point : polygon.PolyPoints) {
    // The cases are numbered from 0 in point order, matching the 0-based PolyPoints array filled
    // by WritePolygonStatements.
    writer.Line("    Case ", index++);
    writer.Line("        GP", polygonNumber, axis, " = ", axis == 'X' ? point.X : point.Y);
  }
  writer.Line("    End Select");
  writer.Line("End Function");
}

}  // namespace

void WritePolygonStatements(TextWriter& writer, const DrawingObject& object, int polygonNumber,
                            const WriterSettings& settings, std::string_view pointArguments) {
  auto count = static_cast<int32_t>(object.PolyPoints.size());
  // The generated array and loop both run from 0 to count - 1, one entry per point.
  writer.Line("    ReDim PolyPoints(0 To ", count - 1, ")");
  writer.Line("    For Counter = 0 To ", count - 1);
  writer.Line("        PolyPoints(Counter).X = GP", polygonNumber, "X(", pointArguments, ") * ScaleX * ",
              settings.TwipsPerPixelX, " / Screen.TwipsPerPixelX + OffsetX");
  writer.Line("        PolyPoints(Counter).Y = GP", polygonNumber, "Y(", pointArguments, ") * ScaleY *",
              settings.TwipsPerPixelY, " / Screen.TwipsPerPixelY + OffsetY");
  writer.Line("    Next Counter");
  // count is passed as the number of points.
  writer.Line("    ObjectRegion = CreatePolygonRgn(PolyPoints(0), ", count, ", ", object.Top, ")");
}

Status WriteFormHeader(TextWriter& writer, const ShapeDocument& document, FileKind fileKind,
                       const WriterSettings& settings) {
  // Only VisualBasic4 uses the whole-window labels and placement. Every other kind gets the VB5
  // client-area header.
  const bool visualBasic4 = fileKind == FileKind::VisualBasic4;
  const HeaderLabels& labels = visualBasic4 ? kVisualBasic4Labels : kVisualBasic5Labels;
  const FormPlacement placement = PlaceForm(document, visualBasic4, settings);
  // Height and width are checked before any line is written, so a refusal leaves the writer's text
  // untouched.
  if (Status status = CheckHeaderSize("height", placement.height); !status) return status;
  if (Status status = CheckHeaderSize("width", placement.width); !status) return status;

  writer.Line(labels.version);
  writer.Line("Begin VB.Form ShapedForm");
  // The text after each apostrophe is a Visual Basic comment, written as the form format shows
  // these properties.
  writer.Line("   BorderStyle = 0        'None");
  writer.Line("   ControlBox = 0          'False");
  writer.Line(labels.height, placement.height);
  writer.Line(labels.width, placement.width);
  writer.Line(labels.left, placement.left);
  writer.Line(labels.top, placement.top);
  writer.Line("   MaxButton = 0           'False");
  writer.Line("   ShowInTaskbar = 1       'True");
  writer.Line("   Caption = \"ShapedForm\"");
  writer.Line("   End");
  writer.Line("Attribute VB_Name = \"ShapedForm\"");
  writer.Line("Attribute VB_Creatable = False");
  writer.Line("Attribute VB_Exposed = False");
  writer.Line("Option Explicit");
  return Status::Ok();
}

void WriteFormDeclarations(TextWriter& writer) {
  for (std::string_view line : kFormDeclarationLines) writer.Line(line);
  // The created-by declaration carries the program's major and minor version from its constants.
  writer.Line(kCreatedByDeclarationStart, "\"ZEPRA ", kProgramMajorVersion, '.',
              kProgramMinorVersion, '"');
  writer.Line(kResultRegionDeclaration);
}

void WriteRegionFunctionAround(TextWriter& writer, std::string_view head,
                               const std::function<void(TextWriter&)>& writeBlockHead,
                               const DrawingObjectList& objects, const RegionObjectWriters& code,
                               const std::function<void(int)>& progress) {
  // The generated function starts ResultRegion and HolderRegion as empty regions, adds the object
  // code and the caller's block head, then deletes HolderRegion and returns ResultRegion.
  writer.Line(head);
  writer.Line(
      "    Dim HolderRegion As Long, ObjectRegion As Long, nRet As Long, Counter As Integer");
  writer.Line("    Dim PolyPoints() As POINTAPI");
  writer.Line("    ResultRegion = CreateRectRgn(0, 0, 0, 0)");
  writer.Line("    HolderRegion = CreateRectRgn(0, 0, 0, 0)");
  // The caller writes the block head, so other callers can put a different head in the same frame.
  writeBlockHead(writer);
  WriteRegionObjects(writer, BlockLanguage::VisualBasic, objects, kVisualBasicCombineLines, code,
                     progress);
  writer.Line("    DeleteObject HolderRegion");
  writer.Line("    CreateFormRegion = ResultRegion");
  writer.Line("End Function");
  // The point functions follow End Function because a Visual Basic function cannot hold another
  // one.
  WriteRegionPointCode(writer, objects, code);
  writer.Line();
}

void WriteVisualBasicRegionFunction(TextWriter& writer, const DrawingObjectList& objects,
                                    const WriterSettings& settings,
                                    const std::function<void(int)>& progress) {
  // Binds settings so WriteObjectStatements fits the object-writer slot, which takes only the
  // writer, the object and the polygon number.
  auto objectStatements = [&settings](TextWriter& function, const DrawingObject& object,
                                      int polygonNumber) {
    WriteObjectStatements(function, object, polygonNumber, settings);
  };
  WriteRegionFunctionAround(
      writer, kRegionFunctionHead,
      [](TextWriter& head) { WriteRegionBlockHead(head, BlockLanguage::VisualBasic); }, objects,
      {objectStatements, WritePointFunction}, progress);
}

void WriteFormEvents(TextWriter& writer) {
  // Each procedure is written as its head, its generated lines, then End Sub.
  for (const FormEventProcedure& procedure : kFormEventProcedures) {
    writer.Line(procedure.head);
    for (std::string_view line : procedure.generatedLines) writer.Line(line);
    writer.Line(kEndSub);
  }
}

}  // namespace morvane
