#!/usr/bin/env python3
"""A Qt window in the shape drawn in Morvane, from Python. Write the module
beside this file first:
    morvane-cli convert myshape.dat shape.py --kind pyqt
"""
import sys

import shape

# The same binding the shape module chose: PySide6, else PyQt6, else PyQt5.
try:
    from PySide6.QtGui import QColor, QPalette
    from PySide6.QtCore import Qt
    from PySide6.QtWidgets import QApplication, QWidget
except ImportError:
    try:
        from PyQt6.QtGui import QColor, QPalette
        from PyQt6.QtCore import Qt
        from PyQt6.QtWidgets import QApplication, QWidget
    except ImportError:
        from PyQt5.QtGui import QColor, QPalette
        from PyQt5.QtCore import Qt
        from PyQt5.QtWidgets import QApplication, QWidget


class ShapedWindow(QWidget):
    """The shape has no title bar to close it by: a click on it closes it."""

    def mousePressEvent(self, event):
        self.close()


application = QApplication(sys.argv)
window = ShapedWindow()
window.setWindowTitle("Morvane example")
window.setWindowFlags(Qt.WindowType.FramelessWindowHint)
palette = window.palette()
palette.setColor(QPalette.ColorRole.Window, QColor(200, 16, 46))
window.setPalette(palette)

# The window reaches from (0, 0) to the shape's right and bottom edges.
extent = shape.region().boundingRect()
window.resize(max(1, extent.right() + 1), max(1, extent.bottom() + 1))
shape.apply(window)
window.show()
sys.exit(application.exec())
