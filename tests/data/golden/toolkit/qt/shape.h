/* The shape of "shape.pas" for Qt, written by Morvane.
 *
 * Include this header in a Qt 6 (or Qt 5) Widgets program, C++17 or later.
 * shape_apply(window) sets the shape as the window's mask.
 * shape_region() gives the shape as a QRegion.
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
inline constexpr int shape_rects[][4] = {
    {-3, 0, 7, 2},
    {1, 2, 2, 3},
};

inline QRegion shape_region()
{
    std::vector<QRect> rects;
    rects.reserve(std::size(shape_rects));
    for (const auto &r : shape_rects)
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

inline void shape_apply(QWidget *window)
{
    window->setMask(shape_region());
}
