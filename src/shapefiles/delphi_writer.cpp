/*
 * Writes the two Delphi files of a shape: a binary form file and the unit's source text.
 * WriteDelphiFormFile builds a 16-bit resource header followed by a form stream of length-prefixed
 * names and tagged values, with the shape's extents as the form's size. WriteDelphiUnit writes the
 * interface, forward headings for each polygon's point functions, the CreateFormRegion function
 * through the shared region block writers with this file's statement and point-function callbacks,
 * then the event handlers the form file names. FormCreate builds the region at scale 1 and offset
 * 0.
 */
#include "shapefiles/delphi_writer.h"

#include <algorithm>
#include <cstdint>

#include "shapefiles/region_block_format.h"
#include "shapefiles/region_block_writer.h"
#include "shapefiles/region_function_objects.h"
#include "support/file_buffer.h"
#include "support/text_writer.h"

namespace morvane {
namespace {

// The form file is a 16-bit resource holding the form stream.
constexpr uint32_t kFormResourceDataSize = 192;
// Tags written before each property value, saying how the value that follows is stored.
constexpr char kSetValue = 0x0B;
constexpr char kIdentifierValue = 0x07;
constexpr char kSmallIntegerValue = 0x03;
constexpr char kShortStringValue = 0x06;

// A length byte, then the text.
void AppendShortString(std::string& bytes, std::string_view text) {
  // The length takes one byte, so only texts under 256 characters fit; every text passed here is a
  // short literal.
  bytes.push_back(static_cast<char>(text.size()));
  bytes.append(text);
}

// Low byte first: 0x1234 with byteCount 2 gives 0x34 then 0x12.
void AppendLittleEndian(std::string& bytes, uint32_t value, int byteCount) {
  for (int index = 0; index < byteCount; ++index) {
    bytes.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
  }
}

void WriteDelphiInterface(TextWriter& writer) {
  writer.Line("interface");
  writer.Line();
  writer.Line("uses");
  writer.Line("  Windows, Messages, SysUtils, Classes, Graphics, Controls, Forms, Dialogs;");
  writer.Line();
  writer.Line("type");
  writer.Line("  TShapedForm = Class(TForm)");
  writer.Line("    procedure FormCreate(Sender: TObject);");
  writer.Line("    procedure FormUnload(Sender: TObject);");
  writer.Line("    procedure MouseDown(Sender: TObject; Button: TMouseButton;");
  writer.Line("      Shift: TShiftState; X, Y: Integer);");
  writer.Line("  private");
  writer.Line("    { Private declarations }");
  writer.Line("  public");
  writer.Line("    { Public declarations }");
  writer.Line("  end;");
  writer.Line("const");
  // The signature and program version, as in the data file's header.
  writer.Line("  CreatedBy = 'ZEPRA  ", kProgramMajorVersion, '.', kProgramMinorVersion, "';");
  writer.Line("Var");
  writer.Line("  ShapedForm: TShapedForm;");
  writer.Line("  hWindowRgn: HRGN;");
  writer.Line("implementation");
  writer.Line();
  writer.Line("{$R *.DFM}");
}

// The point functions' full headings; their bodies use the short ones.
void WriteDelphiForwards(TextWriter& writer, int16_t polygonCount) {
  // Each polygon gets an X and a Y heading numbered from 0; they are needed because
  // CreateFormRegion calls these functions before WriteRegionPointCode writes their bodies after
  // it.
  for (int polygonNumber = 0; polygonNumber < polygonCount; ++polygonNumber) {
    writer.Line("function GP", polygonNumber, "X(Number: Integer): Integer; forward;");
    writer.Line("function GP", polygonNumber, "Y(Number: Integer): Integer; forward;");
  }
}

void WriteObjectStatements(TextWriter& writer, const DrawingObject& object, int polygonNumber) {
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
    case ObjectType::RoundedRectangle:
    case ObjectType::Ellipse:
      // Rectangles, rounded rectangles and ellipses share the scaled box statement; only polygons
      // need point tables.
      WriteScaledBoxStatement(writer, object, kDelphiBoxSyntax);
      break;
    case ObjectType::Polygon: {
      auto count = static_cast<int32_t>(object.PolyPoints.size());
      // Each point is scaled and then offset; a polygon of 4 points loops 0 To 3.
      writer.Line("    For Counter := 0 To ", count - 1, " do");
      writer.Line("    begin");
      writer.Line("        PolyPoints[Counter].X := round(GP", polygonNumber,
                  "X(Counter) * ScaleX) + OffsetX;");
      writer.Line("        PolyPoints[Counter].Y := round(GP", polygonNumber,
                  "Y(Counter) * ScaleY) + OffsetY;");
      writer.Line("    end;");
      // object.Top passes the polygon's fill mode, the field the data file checks for polygons.
      writer.Line("    ObjectRegion := CreatePolygonRgn(PolyPoints, ", count, ", ", object.Top,
                  ");");
      break;
    }
  }
}

void WritePointFunction(TextWriter& writer, const DrawingObject& polygon, int polygonNumber,
                        char axis) {
  // The short heading without parameters follows the forward one written by WriteDelphiForwards.
  writer.Line("function GP", polygonNumber, axis, ";");
  writer.Line("begin");
  writer.Line("    case Number of");
  int32_t index = 0;
  for (const PolyPoint& point : polygon.PolyPoints) {
    // One case arm per point: point 2 at (5, 7) of polygon 0 writes "2: GP0X := 5;" in the X
    // function.
    writer.Line("    ", index++, ": GP", polygonNumber, axis,
                " := ", axis == 'X' ? point.X : point.Y, ";");
  }
  writer.Line("    end;");
  writer.Line("end;");
}

void WriteDelphiRegionFunction(TextWriter& writer, const ShapeDocument& document,
                               const std::function<void(int)>& progress) {
  // An array of no elements does not compile: keep at least one.
  const int32_t highestPointIndex = std::max<int32_t>(document.LargestPolygonPointCount() - 1, 0);
  writer.Line(
      "function CreateFormRegion(ScaleX, ScaleY: Single; OffsetX, OffsetY: Integer): HRGN;");
  writer.Line("Var");
  writer.Line("    HolderRegion, ObjectRegion: HRGN;");
  writer.Line("    Counter: Integer;");
  writer.Line("    PolyPoints: array [0 .. ", highestPointIndex, "] of Tpoint;");
  writer.Line("begin");
  // hWindowRgn is returned and later freed by FormUnload; HolderRegion is deleted before the
  // function returns.
  writer.Line("    hWindowRgn := CreateRectRgn(0, 0, 0, 0);");
  writer.Line("    HolderRegion := CreateRectRgn(0, 0, 0, 0);");
  WriteRegionBlockHead(writer, BlockLanguage::Delphi);

  // The same callback pair goes to both shared writers, for the region statements and for the
  // point functions.
  const RegionObjectWriters code{WriteObjectStatements, WritePointFunction};
  WriteRegionObjects(writer, BlockLanguage::Delphi, document.DrawingObjects,
                     kDelphiAndCppCombineLines, code, progress);
  writer.Line("    DeleteObject(HolderRegion);");
  writer.Line("    CreateFormRegion := hWindowRgn;");
  writer.Line("end;");
  // The point functions follow the region function, after its end.
  WriteRegionPointCode(writer, document.DrawingObjects, code);
  writer.Line();
}

void WriteDelphiEvents(TextWriter& writer) {
  writer.Line("procedure TShapedForm.FormCreate(Sender: TObject);");
  writer.Line("begin");
  // The region is built at the design size, at scale 1 and offset 0.
  writer.Line("     SetWindowRgn(Handle, CreateFormRegion(1, 1, 0, 0), True);");
  writer.Line("end;");
  // Wired to OnDestroy by the form file, so the region is freed when the form is destroyed.
  writer.Line("procedure TShapedForm.FormUnload(Sender: TObject);");
  writer.Line("begin");
  writer.Line("     DeleteObject(hWindowRgn);");
  writer.Line("end;");
  // Wired to OnMouseDown by the form file.
  writer.Line("procedure TShapedForm.MouseDown(Sender: TObject; Button: TMouseButton;");
  writer.Line("  Shift: TShiftState; X, Y: Integer);");
  writer.Line("begin");
  writer.Line("{Next two lines enable window drag from anywhere on form.  Remove them");
  writer.Line("to allow window drag from title bar only.}");
  writer.Line("    ReleaseCapture();");
  writer.Line("    SendMessage(Handle, $A1, 2, 0);");
  writer.Line("end;");
}

}  // namespace

std::string WriteDelphiFormFile(const ShapeDocument& document) {
  std::string bytes;
  bytes.reserve(kDelphiFormFileSize);
  // Resource header: type RCDATA by number, name, memory flags, data size.
  bytes.append("\xFF\x0A\x00", 3);
  bytes.append("TSHAPEDFORM");
  bytes.push_back('\0');
  AppendLittleEndian(bytes, 0x1030, 2);
  AppendLittleEndian(bytes, kFormResourceDataSize, 4);
  // The form stream.
  bytes.append("TPF0");
  // The class name, then the component's name.
  AppendShortString(bytes, "TShapedForm");
  AppendShortString(bytes, "ShapedForm");
  AppendShortString(bytes, "BorderIcons");
  // A set is its members' names ended by an empty name, the zero byte after biMinimize.
  bytes.push_back(kSetValue);
  AppendShortString(bytes, "biSystemMenu");
  AppendShortString(bytes, "biMinimize");
  bytes.push_back('\0');
  AppendShortString(bytes, "BorderStyle");
  bytes.push_back(kIdentifierValue);
  AppendShortString(bytes, "bsNone");
  AppendShortString(bytes, "Width");
  bytes.push_back(kSmallIntegerValue);
  // Width and Height take the low 16 bits of the shape's extents, after the small-integer tag.
  AppendLittleEndian(bytes, static_cast<uint16_t>(document.ShapeExtentX), 2);
  AppendShortString(bytes, "Height");
  bytes.push_back(kSmallIntegerValue);
  AppendLittleEndian(bytes, static_cast<uint16_t>(document.ShapeExtentY), 2);
  AppendShortString(bytes, "Caption");
  bytes.push_back(kShortStringValue);
  AppendShortString(bytes, "ShapedForm");
  AppendShortString(bytes, "OnCreate");
  bytes.push_back(kIdentifierValue);
  AppendShortString(bytes, "FormCreate");
  AppendShortString(bytes, "OnDestroy");
  bytes.push_back(kIdentifierValue);
  AppendShortString(bytes, "FormUnload");
  AppendShortString(bytes, "OnMouseDown");
  bytes.push_back(kIdentifierValue);
  AppendShortString(bytes, "MouseDown");
  // Ends of the property list and of the child components.
  bytes.push_back('\0');
  bytes.push_back('\0');
  return bytes;
}

std::string WriteDelphiUnit(const ShapeDocument& document, std::string_view unitName,
                            const std::function<void(int)>& progress) {
  // The buffer is reserved from a bound on the generated text's size, taken over the drawing
  // objects.
  std::string text = ReserveFileBuffer(GeneratedTextSizeBound(document.DrawingObjects));
  TextWriter writer(text);
  writer.Line("unit ", unitName, ";");
  writer.Line();
  WriteDelphiInterface(writer);
  // The forward headings must come before the region function that calls them.
  WriteDelphiForwards(writer, document.PolygonCount());
  WriteDelphiRegionFunction(writer, document, progress);
  WriteDelphiEvents(writer);
  writer.Line("end.");
  return text;
}

}  // namespace morvane
