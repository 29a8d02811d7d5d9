// frmAboutView: the animation tool's about box on screen: a frameless,
// translucent window cut to its swinging outline and dragged from anywhere.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QRegion>
#include <array>

#include "animator/about_form.h"
#include "platform/qt/screen_twips.h"

class QLabel;
class QTimer;

namespace morvane {

class frmAboutView : public QDialog {
 public:
  // Centred on owner, or on the screen without one; the swing starts at once.
  explicit frmAboutView(QWidget* owner = nullptr);

  // One step of the swing, as the timer takes it.
  void Tick();
  // The background picture shown, 1 to kAboutPictureCount.
  int Picture() const { return picture_; }
  const QRegion& Outline() const { return outline_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddControls();
  void ApplyOutline(const Region& outline);
  void CentreOnOwner();

  ScreenTwips twips_;
  frmAbout about_;
  QRegion outline_;
  std::array<QPixmap, kAboutPictureCount> backgrounds_;
  int picture_ = 1;
  QTimer* timer_ = nullptr;
  QLabel* link_ = nullptr;
};

}  // namespace morvane
