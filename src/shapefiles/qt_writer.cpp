// The shape as a Qt header: the rectangles as one constant array, made a
// QRegion in one setRects call, so a shape of many rectangles compiles
// quickly and builds in linear time.
#include "shapefiles/toolkit_code_text.h"
#include "shapefiles/toolkit_writers.h"

namespace morvane {
namespace {

constexpr std::string_view kHeader = R"code(/* The shape of "SOURCE" for Qt, written by Morvane.
 *
 * Include this header in a Qt 6 (or Qt 5) Widgets program, C++17 or later.
 * NAME_apply(window) sets the shape as the window's mask.
 * NAME_region() gives the shape as a QRegion.
 * Coordinates are pixels from the window's top-left corner.
 */
#pragma once

#include <QRect>
#include <QRegion>
#include <QWidget>
#include <QtGlobal>
#include <iterator>
#include <vector>

// x, y, width, height of each rectangle, top to bottom, then left to right.
inline constexpr int NAME_rects[][4] = {
ROWS};

inline QRegion NAME_region()
{
    std::vector<QRect> rects;
    rects.reserve(std::size(NAME_rects));
    for (const auto &r : NAME_rects)
        rects.emplace_back(r[0], r[1], r[2], r[3]);
    // The rectangles are banded as QRegion keeps them: one call, no uniting.
    QRegion region;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    region.setRects(QSpan<const QRect>(rects.data(), qsizetype(rects.size())));
#else
    region.setRects(rects.data(), int(rects.size()));
#endif
    return region;
}

inline void NAME_apply(QWidget *window)
{
    window->setMask(NAME_region());
}
)code";

}  // namespace

Expected<std::string> WriteQtHeader(const ToolkitShape& shape) {
  return FillTemplate(kHeader, {{"SOURCE", CommentSafe(shape.sourceName, CommentStyle::Block)},
                                {"NAME", shape.name},
                                {"ROWS", RectangleRows(shape.rectangles, "{", "}")}});
}

}  // namespace morvane
