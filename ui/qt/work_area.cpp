#include "ui/qt/work_area.h"

#include <QEvent>
#include <QScreen>
#include <optional>

#include "ui/screen_place.h"

namespace trevalo {

namespace {

// Watches a window until its frame is known and places it each time the frame's size may have
// changed. Without a window manager the frame never becomes known; the watch then stays, idle.
class TWorkAreaKeeper final : public QObject {
 public:
  TWorkAreaKeeper(QWidget& window, QPoint designed)
      : QObject(&window), window_(window), designed_(designed), designedSize_(window.size()) {
    window.installEventFilter(this);
  }

  void Place() {
    const QMargins margins = FrameMargins(window_);
    const QSize frame = designedSize_.grownBy(margins);
    const TRect place =
        PlaceInside(RectAt(designed_.x(), designed_.y(), frame.width(), frame.height()),
                    ToRect(window_.screen()->availableGeometry()));
    window_.resize(QSize(place.Width(), place.Height()).shrunkBy(margins));
    window_.move(place.left, place.top);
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
  const QSize designedSize_;
  std::optional<QMargins> placedWith_;
};

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void KeepInsideWorkArea(QWidget& window, QPoint designed) {
  (new TWorkAreaKeeper(window, designed))->Place();
}

}  // namespace trevalo
