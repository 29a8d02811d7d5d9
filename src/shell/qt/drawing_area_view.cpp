#include "shell/qt/drawing_area_view.h"

#include "platform/qt/raster_image.h"
#include "platform/qt/region_qt.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "shell/main_win.h"

namespace morvane {
namespace {

// The one local file a drag holds; empty for several files, none, or a
// remote one.
// The one local file dropped, by its name's own bytes (a Linux name need
// not be UTF-8, and the URL's decoded text would change it); empty for
// anything else.
std::string DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QByteArray encoded = urls.front().path(QUrl::FullyEncoded).toLatin1();
  return QByteArray::fromPercentEncoding(encoded).toStdString();
}

Pen PenOf(const OverlayFigure& figure) {
  return {figure.PenColour, figure.Inverting ? PenMode::Invert : PenMode::Copy, PenStyle::Solid};
}

bool DrawnOnTheImage(const OverlayFigure& figure) { return figure.Kind != FigureKind::CornerArc; }

// Lines, boxes and markers drawn as the window system draws them: a line's
// start pixel in and its end pixel out, so inverting segments that meet flip
// their shared pixel once.
void DrawFigures(Raster& drawn, const std::vector<OverlayFigure>& figures) {
  for (const OverlayFigure& figure : figures) {
    switch (figure.Kind) {
      case FigureKind::Line:
        drawn.DrawLine(figure.X1, figure.Y1, figure.X2, figure.Y2, PenOf(figure));
        break;
      case FigureKind::Box:
        drawn.DrawBox(figure.X1, figure.Y1, figure.X2, figure.Y2, PenOf(figure));
        break;
      case FigureKind::Marker:
        drawn.DrawMarker(figure.X1, figure.Y1, PenOf(figure));
        break;
      case FigureKind::CornerArc:
        break;
    }
  }
}

// The persistent image with the gesture layer and then the transient
// figures drawn onto it.
QImage ImageWithFigures(const Raster& image, const DrawingOverlay& overlay) {
  Raster drawn = image;
  DrawFigures(drawn, overlay.GestureLayer);
  DrawFigures(drawn, overlay.Transient);
  return ToQImage(drawn);
}

// The corner arcs, which the image has no figure for: inverting ones XOR
// white, so every pixel under them flips whatever its colour.
void PaintCornerArcs(QPainter& painter, const std::vector<OverlayFigure>& figures) {
  for (const OverlayFigure& figure : figures) {
    if (figure.Kind != FigureKind::CornerArc) continue;
    const QColor colour =
        figure.Inverting ? QColor(Qt::white) : QColor(ToQtColour(figure.PenColour));
    painter.setCompositionMode(figure.Inverting ? QPainter::RasterOp_SourceXorDestination
                                                : QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(colour, 0));
    const QRect box =
        QRect(QPoint(figure.X1, figure.Y1), QPoint(figure.X2, figure.Y2)).normalized();
    // From twelve o'clock to nine, counter-clockwise, in sixteenths of a degree.
    painter.drawArc(box.adjusted(0, 0, -1, -1), 90 * 16, 90 * 16);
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

DrawingAreaView::DrawingAreaView(MainWin& win, QWidget* parent) : QWidget(parent), win_(win) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
}

void DrawingAreaView::AreaChanged() {
  image_ = ToQImage(win_.Area().PersistentImage);
  ApplyWindowRegion();
  update();
}

void DrawingAreaView::SetShown(bool shown) {
  shown_ = shown;
  ApplyWindowRegion();
}

void DrawingAreaView::ApplyWindowRegion() {
  const std::optional<Region>& region = win_.Area().WindowRegion;
  if (!region) {
    clearMask();
  } else if (!region->IsEmpty()) {
    setMask(ToQRegion(*region));
  }
  // Qt takes an empty mask for none: an empty region hides the area instead.
  setVisible(shown_ && !(region && region->IsEmpty()));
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
  frame.fill(ToQtColour(win_.Area().BackgroundColour));
  {
    QPainter painter(&frame);
    const DrawingOverlay& overlay = win_.Overlay();
    const auto& figures = overlay.GestureLayer;
    const bool imageFigures = !overlay.Transient.empty() ||
                              std::any_of(figures.begin(), figures.end(), DrawnOnTheImage);
    painter.drawImage(0, 0, imageFigures ? ImageWithFigures(win_.Area().PersistentImage, overlay)
                                         : image_);
    PaintCornerArcs(painter, figures);
    PaintPreviews(painter, overlay);
  }
  QPainter(this).drawImage(0, 0, frame);
}

void DrawingAreaView::mousePressEvent(QMouseEvent* event) {
  const MouseButton button = ButtonOf(event->button());
  if (button == MouseButton::None) return;
  win_.MouseDown(PointerEventOf(*event, button));
}

void DrawingAreaView::mouseMoveEvent(QMouseEvent* event) {
  win_.MouseMove(PointerEventOf(*event, MouseButton::None));
}

void DrawingAreaView::mouseReleaseEvent(QMouseEvent* event) {
  const MouseButton button = ButtonOf(event->button());
  if (button == MouseButton::None) return;
  win_.MouseUp(PointerEventOf(*event, button));
}

void DrawingAreaView::leaveEvent(QEvent*) { win_.PointerLeftArea(); }

void DrawingAreaView::dragEnterEvent(QDragEnterEvent* event) { AnswerDrag(*event); }

void DrawingAreaView::dragMoveEvent(QDragMoveEvent* event) { AnswerDrag(*event); }

void DrawingAreaView::AnswerDrag(QDropEvent& event) {
  if (DroppedFile(event.mimeData()).empty() || !win_.AcceptsDrop()) {
    event.ignore();
    return;
  }
  event.setDropAction(Qt::CopyAction);
  event.accept();
}

void DrawingAreaView::dropEvent(QDropEvent* event) {
  const std::string file = DroppedFile(event->mimeData());
  AnswerDrag(*event);
  if (!event->isAccepted()) return;
  // Opening may ask questions: not while the desktop's drag is still running.
  QTimer::singleShot(0, this, [this, file] { win_.DropFile(file); });
}

void DrawingAreaView::resizeEvent(QResizeEvent*) { win_.ResizeDrawingArea(width(), height()); }

}  // namespace morvane
