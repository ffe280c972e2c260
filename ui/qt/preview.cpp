#include "ui/qt/preview.h"

#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/preview_design.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/qt_text.h"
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

// A tool window of its owner: the window manager keeps it above the main window and gives it no
// task-bar entry of its own (on X11 a transient utility window, on Windows an owned one).
TPreview::TPreview(QWidget& owner, QRect panel)
    : QWidget(&owner, Qt::Tool), text_(new QPlainTextEdit(this)) {
  // Only the main window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Its own frame is not known before it is first shown: the owner's stands in for it.
  const QMargins margins = FrameMargins(owner);
  const QSize frame = QSize(PreviewClientWidth, PreviewClientHeight).grownBy(margins);
  const TRect place = PreviewPlace(frame.width(), frame.height(),
                                   ToRect(owner.screen()->availableGeometry()), ToRect(panel));
  setGeometry(ToQRect(place).marginsRemoved(margins));
  QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                   &QWidget::close);

  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text_->setFont(FixedPitchFont());

  new TDragsToOwner(*this, owner);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
}

void TPreview::Show(const std::string& title, const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  setWindowTitle(ToQString(title));
  text_->setPlainText(ToQString(text));
  // A preview the user minimised comes back too: raising alone leaves it minimised.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TPreview::Clear(const std::string& title) {
  setWindowTitle(ToQString(title));
  text_->clear();
}

}  // namespace trevalo
