// frmAnimatorView: the animation tool's window: the two file names with their
// browse buttons, the choices, Go with its status line and progress, and About.
#pragma once

#include <QDialog>
#include <QRect>
#include <vector>

#include "animator/frm_animator.h"
#include "platform/qt/screen_twips.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace morvane {

class frmAnimatorView : public QDialog {
 public:
  // Opens centred on the screen, in the state the model starts in.
  frmAnimatorView(UserDialogs& dialogs, EventPump& events);

  frmAnimator& Model() { return animator_; }
  // How much the window grew over its places in twips to fit the desktop's font.
  double LayoutScale() const { return layoutScale_; }

 protected:
  // The window has no cancel button: Escape leaves it open.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddControls();
  // Places every control, from its place in twips.
  void LayOut();
  void Refresh();
  void ShowAbout();
  void FocusBox(AnimatorTextBoxId id);

  ScreenTwips twips_;
  struct Place {
    QWidget* control;
    QRect twips;
  };
  std::vector<Place> places_;
  double layoutScale_ = 1;
  frmAnimator animator_;
  QLineEdit* fromForm_ = nullptr;
  QLineEdit* toForm_ = nullptr;
  QPushButton* browseInitial_ = nullptr;
  QPushButton* browseFinal_ = nullptr;
  QCheckBox* example_ = nullptr;
  QRadioButton* initialOption_ = nullptr;
  QRadioButton* finalOption_ = nullptr;
  QPushButton* go_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

}  // namespace morvane
