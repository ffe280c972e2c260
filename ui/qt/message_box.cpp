/*
 * Shows a text in a dialog whose size is worked out once, in the constructor, and then stays
 * fixed. The text is measured against the screen first, and the layout wraps itself around the
 * resulting view. Ctrl+C is caught both in the dialog and in the text view, and both ways end in
 * the same copy routine.
 */
#include "ui/qt/message_box.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace trevalo {

namespace {

const QString Separator = QStringLiteral("---------------------------\n");

// Lays the text out at the widest width the box allows and fixes the view's size to it.
void FitTextView(QTextEdit& view, const QScreen& screen) {
  const QRect area = screen.availableGeometry();
  // An available width of 1920 allows 960 pixels; one of 600 gives the minimum of 400.
  const int widest = std::max(400, area.width() / 2);
  QTextDocument& document = *view.document();
  // The width of the longest line, measured directly: the view may already have laid the
  // document out at its own, still arbitrary, width.
  const QFontMetricsF metrics(view.font());
  qreal longest = 0;
  for (const QString& line : view.toPlainText().split(u'\n'))
    longest = std::max(longest, metrics.horizontalAdvance(line));
  // The document keeps its margin on both sides, so a view only as wide as the longest line would
  // wrap it.
  const int natural = static_cast<int>(std::ceil(longest + 2 * document.documentMargin()));
  const int width = std::min(natural, widest);
  view.setLineWrapMode(QTextEdit::FixedPixelWidth);
  view.setLineWrapColumnOrWidth(width);
  // The height is only meaningful once the document is laid out at the final width, so this
  // precedes reading its size.
  document.setTextWidth(width);
  const int height = static_cast<int>(std::ceil(document.size().height()));
  const int tallest = area.height() * 2 / 3;
  if (height <= tallest) {
    view.setFixedSize(width, height);
  } else {
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bar's width is added outside the text's, so the wrapping just measured still holds.
    view.setFixedSize(width + view.verticalScrollBar()->sizeHint().width(), tallest);
  }
}

}  // namespace

TMessageBox::TMessageBox(QWidget* parent, const QString& text, TMessageKind kind)
    : QDialog(parent), text_(text), view_(new QTextEdit(this)) {
  setWindowTitle(QGuiApplication::applicationDisplayName());

  view_->setPlainText(text);
  view_->setReadOnly(true);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->viewport()->setAutoFillBackground(false);
  view_->installEventFilter(this);
  // Needs the text, frame and wrap mode set above, since the measured size leaves no room for a
  // frame.
  FitTextView(*view_, *(parent ? parent->screen() : QGuiApplication::primaryScreen()));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  // Keeps the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  if (kind == TMessageKind::Error) {
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(size, size));
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
  }
  layout->addWidget(view_, 0, 1);
  layout->addWidget(buttons, 1, 0, 1, 2);
  ok_->setDefault(true);
  ok_->setFocus();
}

QString TMessageBox::CopiedText() const {
  // The button's text may carry a mnemonic mark, so "&OK" is copied as "OK".
  return Separator + windowTitle() + u'\n' + Separator + text_ + u'\n' + Separator +
         ok_->text().remove(u'&') + u'\n' + Separator;
}

void TMessageBox::Copy() const {
  QString selected = view_->textCursor().selectedText();
  // Qt separates the paragraphs of a selection with U+2029, which becomes a plain line break for
  // the clipboard.
  selected.replace(QChar::ParagraphSeparator, u'\n');
  QGuiApplication::clipboard()->setText(selected.isEmpty() ? CopiedText() : selected);
}

void TMessageBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TMessageBox::eventFilter(QObject* watched, QEvent* event) {
  // The text view would handle Ctrl+C itself when it has the focus, and copy nothing without a
  // selection; returning true keeps the key from it.
  if (watched == view_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    Copy();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace trevalo
