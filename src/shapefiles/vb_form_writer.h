// Writes a Visual Basic form that shapes itself: the form header, the
// declarations, the region function with its point functions, and the event
// procedures that apply and free the region.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "document/shape_document.h"
#include "shapefiles/region_function_objects.h"
#include "shapefiles/writer_settings.h"
#include "support/expected.h"
#include "support/text_writer.h"

namespace morvane {

// The head of the generated region function; the modify command looks for it.
inline constexpr std::string_view kRegionFunctionHead =
    "Private Function CreateFormRegion(ScaleX As Single, ScaleY As Single, OffsetX As Integer, "
    "OffsetY As Integer) As Long";

// The declaration of the creator constant begins so; the version follows.
inline constexpr std::string_view kCreatedByDeclarationStart = "Private Const CreatedBy = ";

// The declarations that stand before the creator constant, and the one after it.
inline constexpr std::array<std::string_view, 14> kFormDeclarationLines = {
    "Private Declare Function CreatePolygonRgn Lib \"gdi32\" (lpPoint As POINTAPI, ByVal nCount "
    "As Long, ByVal nPolyFillMode As Long) As Long",
    "Private Declare Function CreateRectRgn Lib \"gdi32\" (ByVal x1 As Long, ByVal y1 As Long, "
    "ByVal X2 As Long, ByVal Y2 As Long) As Long",
    "Private Declare Function CreateRoundRectRgn Lib \"gdi32\" (ByVal x1 As Long, ByVal y1 As "
    "Long, ByVal X2 As Long, ByVal Y2 As Long, ByVal X3 As Long, ByVal Y3 As Long) As Long",
    "Private Declare Function CreateEllipticRgn Lib \"gdi32\" (ByVal x1 As Long, ByVal y1 As "
    "Long, ByVal X2 As Long, ByVal Y2 As Long) As Long",
    "Private Declare Function CombineRgn Lib \"gdi32\" (ByVal hDestRgn As Long, ByVal hSrcRgn1 As "
    "Long, ByVal hSrcRgn2 As Long, ByVal nCombineMode As Long) As Long",
    "Private Declare Function DeleteObject Lib \"gdi32\" (ByVal hObject As Long) As Long",
    "Private Declare Function SetWindowRgn Lib \"user32\" (ByVal hWnd As Long, ByVal hRgn As "
    "Long, ByVal bRedraw As Boolean) As Long",
    "Private Declare Function SendMessage Lib \"user32\" Alias \"SendMessageA\" (ByVal hWnd As "
    "Long, ByVal wMsg As Long, ByVal wParam As Long, lParam As Any) As Long",
    "Private Declare Function ReleaseCapture Lib \"user32\" () As Long",
    "Private Type POINTAPI",
    "   X As Long",
    "   Y As Long",
    "End Type",
    "Private Const RGN_COPY = 5",
};
inline constexpr std::string_view kResultRegionDeclaration = "Private ResultRegion As Long";

// The three event procedures: each head, the generated lines inside it (the
// modify command keeps the user's own lines before them), then "End Sub".
inline constexpr std::string_view kFormLoadLines[] = {
    "    Dim nRet As Long",
    "    nRet = SetWindowRgn(Me.hWnd, CreateFormRegion(1, 1, 0, 0), True)",
    "    'If the above two lines are modified or moved a second copy of",
    "    'them may be added again if the form is later Modified by ZEPRA.",
};
inline constexpr std::string_view kFormMouseDownLines[] = {
    "'Next two lines enable window drag from anywhere on form.  Remove them",
    "'to allow window drag from title bar only.",
    "    ReleaseCapture",
    "    SendMessage Me.hWnd, &HA1, 2, 0&",
};
inline constexpr std::string_view kFormUnloadLines[] = {
    "    DeleteObject ResultRegion",
    "    'If the above line is modified or moved a second copy of it",
    "    'may be added again if the form is later Modified by ZEPRA.",
};

struct FormEventProcedure {
  std::string_view head;
  std::span<const std::string_view> generatedLines;
};

inline constexpr std::array<FormEventProcedure, 3> kFormEventProcedures = {{
    {"Private Sub Form_Load()", kFormLoadLines},
    {"Private Sub Form_MouseDown(Button As Integer, Shift As Integer, X As Single, Y As Single)",
     kFormMouseDownLines},
    {"Private Sub Form_Unload(Cancel As Integer)", kFormUnloadLines},
}};
inline constexpr std::string_view kEndSub = "End Sub";

// The form description and attributes for a Visual Basic 5 form (VB5/6:
// client size and position) or a Visual Basic 4 one (window size with frame
// and caption). Every value is
// computed first: a size in twips that does not fit the header's 16 bits
// fails and nothing is written.
Status WriteFormHeader(TextWriter& writer, const ShapeDocument& document, FileKind fileKind,
                       const WriterSettings& settings);

// The Win32 declarations, the point type, the constants and the module's
// region variable.
void WriteFormDeclarations(TextWriter& writer);

// CreateFormRegion with the region definition block inside it, then one
// point function pair per polygon. progress is called after each object with
// its 1-based position.
void WriteVisualBasicRegionFunction(TextWriter& writer, const DrawingObjectList& objects,
                                    const WriterSettings& settings,
                                    const std::function<void(int)>& progress);

// The region function around its objects: the head line, the variables,
// the region definition block's head (writeBlockHead), the object code, the
// end, then the point functions gathered on the way.
void WriteRegionFunctionAround(TextWriter& writer, std::string_view head,
                               const std::function<void(TextWriter&)>& writeBlockHead,
                               const DrawingObjectList& objects, const RegionObjectWriters& code,
                               const std::function<void(int)>& progress);

// The statements that build a polygon's region from its point functions,
// called with pointArguments ("Counter", or "Anim, Counter" when animated).
void WritePolygonStatements(TextWriter& writer, const DrawingObject& object, int polygonNumber,
                            const WriterSettings& settings, std::string_view pointArguments);

// Form_Load, Form_MouseDown and Form_Unload.
void WriteFormEvents(TextWriter& writer);

}  // namespace morvane
