#include "ui/qt/preview.h"

#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/preview_design.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/work_area.h"
#include "ui/screen_place.h"

namespace trevalo {

namespace {

// Hands every drag over the preview to its owner, which alone decides whether it takes it and
// what a drop opens: a file dropped on the preview is taken as one dropped on the main window.
class TDragsToOwner final : public QObject {
 public:
  TDragsToOwner(QWidget& preview, QWidget& owner) : QObject(&preview), owner_(owner) {
    preview.setAcceptDrops(true);
    preview.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::DragLeave:
      case QEvent::Drop:
        // Straight to the owner's handlers: sent through the application, the event would be
        // routed back to the preview, the drag's target.
        static_cast<QObject&>(owner_).event(event);
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget& owner_;
};

}  // namespace

TPreviewParts MakePreview(QWidget* owner, QRect panel) {
  // A tool window of its owner: the window manager keeps it above the main window and gives it
  // no task-bar entry of its own (on X11 a transient utility window, on Windows an owned one).
  auto* form = new QWidget(owner, Qt::Tool);
  // Only the main window's closing ends the program.
  form->setAttribute(Qt::WA_QuitOnClose, false);
  // Its own frame is not known before it is first shown: the owner's stands in for it.
  const QMargins margins = FrameMargins(*owner);
  const QSize frame = QSize(PreviewClientWidth, PreviewClientHeight).grownBy(margins);
  const TRect place = PreviewPlace(frame.width(), frame.height(),
                                   ToRect(owner->screen()->availableGeometry()), ToRect(panel));
  form->setGeometry(ToQRect(place).marginsRemoved(margins));
  QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), form), &QShortcut::activated, form,
                   &QWidget::close);

  auto* memo = new QPlainTextEdit(form);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memo->setFont(FixedPitchFont());

  new TDragsToOwner(*form, *owner);

  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo);
  return {form, memo};
}

}  // namespace trevalo
