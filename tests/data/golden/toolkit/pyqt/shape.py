# The shape of "shape.pas" for Qt in Python, written by Morvane.
#
# Import this module in a PySide6, PyQt6 or PyQt5 program.
# apply(widget) sets the shape as the widget's mask.
# region() gives the shape as a QRegion.
# Coordinates are pixels from the widget's top-left corner.

try:
    from PySide6.QtCore import QRect
    from PySide6.QtGui import QRegion
except ImportError:
    try:
        from PyQt6.QtCore import QRect
        from PyQt6.QtGui import QRegion
    except ImportError:
        from PyQt5.QtCore import QRect
        from PyQt5.QtGui import QRegion

# x, y, width, height of each rectangle, top to bottom, then left to right.
RECTS = (
    (-3, 0, 7, 2),
    (1, 2, 2, 3),
)


def region():
    """The shape as a QRegion."""
    rects = [QRect(x, y, width, height) for x, y, width, height in RECTS]
    shape = QRegion()
    try:
        # PyQt6 and PyQt5 take the banded rectangles at once.
        shape.setRects(rects)
        return shape
    except TypeError:
        pass
    # Elsewhere unite them pairwise, a balanced tree: n log n, not n squared.
    regions = [QRegion(rect) for rect in rects]
    while len(regions) > 1:
        pairs = [regions[i].united(regions[i + 1]) for i in range(0, len(regions) - 1, 2)]
        regions = pairs + regions[len(pairs) * 2:]
    return regions[0]


def apply(widget):
    """Sets the shape as the widget's mask."""
    widget.setMask(region())
