#include "shell/qt/edit_frame_pictures.h"

#include <QPainter>
#include <array>

#include "shell/commands/command_table.h"
#include "shell/qt/tool_icons.h"

namespace morvane {
namespace {

// The toolbar's own pictures of the types and methods, so both places agree.
constexpr std::array<CommandId, kPictureButtonCount> kTypeTools = {
    CommandId::Rectangle, CommandId::Polygon, CommandId::RoundedRectangle, CommandId::Ellipse};
constexpr std::array<CommandId, kPictureButtonCount> kCombineTools = {
    CommandId::And, CommandId::Or, CommandId::Xor, CommandId::Not};

const QColor kFace(214, 211, 206);
const QColor kLitFace(234, 240, 250);
const QColor kPressedFace(176, 173, 168);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// Raised: light above and left, shadow below and right; sunken the reverse.
void Bevel(QPainter& painter, const QRect& box, bool raised) {
  const QColor& topLeft = raised ? kLight : kShadow;
  const QColor& bottomRight = raised ? kShadow : kLight;
  painter.setPen(topLeft);
  painter.drawLine(box.topLeft(), box.topRight());
  painter.drawLine(box.topLeft(), box.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(box.bottomLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomRight());
}

// Off: flat; On: raised and lit; Pressed: sunken and darker, the glyph
// pushed one pixel down and right as a pressed key's would be.
QPixmap ButtonImage(CommandId tool, int size, ButtonState state) {
  QPixmap image(size, size);
  const QColor& face = state == ButtonState::Pressed ? kPressedFace
                       : state == ButtonState::On    ? kLitFace
                                                     : kFace;
  image.fill(face);
  QPainter painter(&image);
  const QRect box(0, 0, size, size);
  if (state != ButtonState::Off) {
    Bevel(painter, box.adjusted(0, 0, -1, -1), state == ButtonState::On);
  }
  const int margin = size / 8;
  const int push = state == ButtonState::Pressed ? 1 : 0;
  const QRect glyph = box.adjusted(margin + push, margin + push, push - margin, push - margin);
  ToolIcon(KeyOf(tool)).paint(&painter, glyph);
  return image;
}

}  // namespace

QPixmap TypeButtonImage(int index, ButtonState state) {
  return ButtonImage(kTypeTools.at(index), kTypeButtonSize, state);
}

QPixmap CombineButtonImage(int index, ButtonState state) {
  return ButtonImage(kCombineTools.at(index), kCombineButtonSize, state);
}

}  // namespace morvane
