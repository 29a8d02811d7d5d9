#include "shell/qt/drawing_area_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "shell/main_win.h"

namespace morvane {
namespace {

// 0x00BBGGRR as Qt's 0xffRRGGBB.
QRgb ToQtColour(Colour colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

QImage ImageOf(const Raster& raster) {
  QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  for (int y = 0; y < raster.Height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < raster.Width(); ++x) line[x] = ToQtColour(raster.Pixel(x, y));
  }
  return image;
}

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButtons::Left;
    case Qt::RightButton:
      return MouseButtons::Right;
    case Qt::MiddleButton:
      return MouseButtons::Middle;
    default:
      return MouseButtons::None;
  }
}

PointerEvent PointerEventOf(const QMouseEvent& event, int button) {
  return {button, ShiftMaskOf(event.modifiers()), std::floor(event.position().x()),
          std::floor(event.position().y())};
}

// A one-pixel pen without end pixels, so figures that meet at a point draw it
// once and an inverting pair of segments leaves no hole.
QPen FigurePen(QColor colour) {
  QPen pen(colour, 0);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// The outline of the box's pixels left..right-1, top..bottom-1 as
// non-overlapping fills, so an inverting box touches each pixel once.
void FillBoxOutline(QPainter& painter, const OverlayFigure& figure, QColor colour) {
  const int left = std::min(figure.X1, figure.X2);
  const int right = std::max(figure.X1, figure.X2);
  const int top = std::min(figure.Y1, figure.Y2);
  const int bottom = std::max(figure.Y1, figure.Y2);
  if (right <= left || bottom <= top) return;
  painter.fillRect(QRect(left, top, right - left, 1), colour);
  if (bottom - top > 1) painter.fillRect(QRect(left, bottom - 1, right - left, 1), colour);
  if (bottom - top > 2) {
    painter.fillRect(QRect(left, top + 1, 1, bottom - top - 2), colour);
    if (right - left > 1) painter.fillRect(QRect(right - 1, top + 1, 1, bottom - top - 2), colour);
  }
}

void PaintFigure(QPainter& painter, const OverlayFigure& figure) {
  // Inverting figures XOR white: every pixel under them flips, whatever their colour.
  const QColor colour = figure.Inverting ? QColor(Qt::white) : QColor(ToQtColour(figure.PenColour));
  painter.setCompositionMode(figure.Inverting ? QPainter::RasterOp_SourceXorDestination
                                              : QPainter::CompositionMode_SourceOver);
  switch (figure.Kind) {
    case FigureKind::Line:
      painter.setPen(FigurePen(colour));
      painter.drawLine(figure.X1, figure.Y1, figure.X2, figure.Y2);
      break;
    case FigureKind::Box:
      FillBoxOutline(painter, figure, colour);
      break;
    case FigureKind::CornerArc: {
      painter.setPen(FigurePen(colour));
      const QRect box = QRect(QPoint(figure.X1, figure.Y1), QPoint(figure.X2, figure.Y2)).normalized();
      // From twelve o'clock to nine, counter-clockwise, in sixteenths of a degree.
      painter.drawArc(box.adjusted(0, 0, -1, -1), 90 * 16, 90 * 16);
      break;
    }
  }
}

void PaintPreviews(QPainter& painter, const DrawingOverlay& overlay) {
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(QPen(QColor(ToQtColour(overlay.PreviewColour)), 0));
  painter.setBrush(Qt::NoBrush);
  const PreviewBox& box = overlay.Preview;
  if (box.Visible) {
    // A one-pixel outline covers Width x Height pixels from its corner.
    const QRectF outline(box.Left, box.Top, box.Width - 1, box.Height - 1);
    if (box.Form == PreviewForm::Oval) {
      painter.drawEllipse(outline);
    } else {
      painter.drawRect(outline);
    }
  }
  const PreviewLine& line = overlay.PolyPreview;
  if (line.Visible) painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
}

}  // namespace

int ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= ShiftMasks::Shift;
  if (modifiers & Qt::ControlModifier) mask |= ShiftMasks::Ctrl;
  if (modifiers & Qt::AltModifier) mask |= ShiftMasks::Alt;
  return mask;
}

DrawingAreaView::DrawingAreaView(MainWin& win, QWidget* parent) : QWidget(parent), win_(win) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void DrawingAreaView::AreaChanged() {
  image_ = ImageOf(win_.Area.PersistentImage);
  ApplyWindowRegion();
  update();
}

void DrawingAreaView::ApplyWindowRegion() {
  if (!win_.Area.WindowRegion) {
    clearMask();
    setVisible(true);
    return;
  }
  // Qt takes an empty mask for none: an empty region hides the area instead.
  if (win_.Area.WindowRegion->IsEmpty()) {
    setVisible(false);
    return;
  }
  QRegion mask;
  for (const RegionRect& rect : win_.Area.WindowRegion->Rectangles()) {
    mask += QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  }
  setMask(mask);
  setVisible(true);
}

void DrawingAreaView::CaptureMouse(bool captured) {
  if (captured && isVisible()) {
    grabMouse();
  } else if (!captured) {
    releaseMouse();
  }
}

void DrawingAreaView::paintEvent(QPaintEvent*) {
  // XOR needs the raster engine: the frame is composed on an image, then shown.
  QImage frame(width(), height(), QImage::Format_RGB32);
  if (frame.isNull()) return;
  frame.fill(ToQtColour(win_.Area.BackgroundColour));
  {
    QPainter painter(&frame);
    painter.drawImage(0, 0, image_);
    const DrawingOverlay& overlay = win_.Tools().Overlay();
    for (const OverlayFigure& figure : overlay.GestureLayer) PaintFigure(painter, figure);
    PaintPreviews(painter, overlay);
  }
  QPainter(this).drawImage(0, 0, frame);
}

void DrawingAreaView::mousePressEvent(QMouseEvent* event) {
  const int button = ButtonOf(event->button());
  if (button == MouseButtons::None) return;
  win_.MouseDown(PointerEventOf(*event, button));
}

void DrawingAreaView::mouseMoveEvent(QMouseEvent* event) {
  win_.MouseMove(PointerEventOf(*event, MouseButtons::None));
}

void DrawingAreaView::mouseReleaseEvent(QMouseEvent* event) {
  const int button = ButtonOf(event->button());
  if (button == MouseButtons::None) return;
  win_.MouseUp(PointerEventOf(*event, button));
}

void DrawingAreaView::leaveEvent(QEvent*) { win_.PointerLeftArea(); }

void DrawingAreaView::resizeEvent(QResizeEvent*) { win_.ResizeDrawingArea(width(), height()); }

}  // namespace morvane
