// AboutFormView: the editor's about box: a borderless box with the version,
// two link areas and the scrolling credits strip of an AboutForm.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

#include "ports/desktop_shell.h"
#include "shell/about_form.h"

class QLabel;

namespace morvane {

class AboutFormView : public QDialog {
 public:
  AboutFormView(DesktopShell& shell, QWidget* owner = nullptr);

  AboutForm& Form() { return form_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ShowLinkState();
  void PaintStrip(QPainter& painter);

  DesktopShell& shell_;
  AboutForm form_;
  QImage credits_;  // the strip's picture: the entries side by side
  QLabel* linkLabel_ = nullptr;
  QTimer ticks_;
};

}  // namespace morvane
