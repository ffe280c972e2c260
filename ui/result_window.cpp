#include "ui/result_window.h"

#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/fixed_font.h"

namespace trevalo {

TResultWindowParts MakeResultWindow(QWidget* owner) {
  // A tool window of its owner: the window manager keeps it above the main window and gives it
  // no task-bar entry of its own (on X11 a transient utility window, on Windows an owned one).
  auto* form = new QWidget(owner, Qt::Tool);
  // Only the main window's closing ends the program.
  form->setAttribute(Qt::WA_QuitOnClose, false);
  // The client area is centred: the frame is not known before the window is first shown.
  form->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(720, 480),
                                        owner->screen()->availableGeometry()));

  auto* memo = new QPlainTextEdit(form);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memo->setFont(FixedPitchFont());

  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo);
  return {form, memo};
}

}  // namespace trevalo
