#include "shell/qt/editor_screen_qt.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolBar>

#include "platform/qt/raster_image.h"

namespace morvane {
namespace {

// Only X11 lets any program read what the screen shows.
bool ScreenIsReadable() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A black image of the area's size with the part that source gives, at
// the part's place: source takes a rectangle in screen pixels.
template <typename Source>
QImage Assemble(const QRect& area, const QRect& shown, Source source) {
  QImage image(area.size(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::black);
  const QRect part = area.intersected(shown);
  if (part.isEmpty()) return image;
  QPainter painter(&image);
  // A pixmap of device pixels draws at its size in pixels of the image.
  painter.drawPixmap(QRect(part.topLeft() - area.topLeft(), part.size()), source(part));
  return image;
}

QImage ReadTheScreen(const QRect& area) {
  QScreen* screen = QGuiApplication::screenAt(area.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect bounds = screen->geometry();
  return Assemble(area, bounds, [&](const QRect& part) {
    // grabWindow takes the part relative to the screen's own origin.
    const QPoint inScreen = part.topLeft() - bounds.topLeft();
    return screen->grabWindow(0, inScreen.x(), inScreen.y(), part.width(), part.height());
  });
}

}  // namespace

ScreenPoint EditorScreenQt::PointerPosition() {
  const QPoint pointer = QCursor::pos();
  return {pointer.x(), pointer.y()};
}

Raster EditorScreenQt::ReadPixels(const ScreenRect& area) {
  const QRect wanted(area.Left, area.Top, area.Width, area.Height);
  const QImage pixels = ScreenIsReadable() ? ReadTheScreen(wanted) : RenderedByTheEditor(wanted);
  if (pixels.isNull()) return Raster(area.Width, area.Height, 0);
  return FromQImage(pixels);
}

QImage EditorScreenQt::RenderedByTheEditor(const QRect& area) const {
  const QPoint windowOrigin = mainWindow_.mapToGlobal(QPoint(0, 0));
  return Assemble(area, QRect(windowOrigin, mainWindow_.size()), [&](const QRect& part) {
    return mainWindow_.grab(part.translated(-windowOrigin));
  });
}

std::vector<ScreenRect> EditorScreenQt::FloatingBands() {
  std::vector<ScreenRect> bands;
  for (const QToolBar* toolbar : mainWindow_.findChildren<QToolBar*>()) {
    if (!toolbar->isVisible() || !toolbar->isFloating()) continue;
    const QRect frame = toolbar->frameGeometry();
    bands.push_back({frame.x(), frame.y(), frame.width(), frame.height()});
  }
  return bands;
}

}  // namespace morvane
