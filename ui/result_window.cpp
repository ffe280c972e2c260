#include "ui/result_window.h"

#include <QRect>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/fixed_font.h"

namespace trevalo {

TResultWindowParts MakeResultWindow(QWidget* owner) {
  auto* form = new QWidget(owner, Qt::Window);
  // Only the main window's closing ends the program.
  form->setAttribute(Qt::WA_QuitOnClose, false);
  form->resize(720, 480);
  const QRect screen = owner->screen()->availableGeometry();
  form->move(screen.center() - form->rect().center());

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
