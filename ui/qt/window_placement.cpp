#include "ui/qt/window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace trevalo {

namespace {

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// Watches a window until its frame is known and places it each time the frame's size may have
// changed. Without a window manager the frame never becomes known; the watch then stays, idle.
class TWorkAreaKeeper final : public QObject {
 public:
  TWorkAreaKeeper(QWidget& window, QPoint designed)
      : QObject(&window), window_(window), designed_(designed) {
    window.installEventFilter(this);
  }

  void Place() {
    window_.move(PlaceInside(designed_, window_.frameGeometry().size(),
                             window_.screen()->availableGeometry()));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &window_ && window_.isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
      const QMargins margins = FrameMargins(window_);
      if (margins != placedWith_) {
        placedWith_ = margins;
        Place();
        // The frame is known: from now on the place is the user's.
        if (!margins.isNull()) deleteLater();
      }
    }
    return false;
  }

 private:
  QWidget& window_;
  const QPoint designed_;
  std::optional<QMargins> placedWith_;
};

}  // namespace

QPoint PlaceInside(QPoint designed, QSize frame, QRect workArea) {
  const int x =
      std::max(workArea.left(), std::min(designed.x(), workArea.right() + 1 - frame.width()));
  const int y =
      std::max(workArea.top(), std::min(designed.y(), workArea.bottom() + 1 - frame.height()));
  return {x, y};
}

void KeepInsideWorkArea(QWidget& window, QPoint designed) {
  (new TWorkAreaKeeper(window, designed))->Place();
}

}  // namespace trevalo
