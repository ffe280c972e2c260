// The program's message box: its text, which the user can select and copy, and one OK button.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTextEdit;

namespace trevalo {

enum class TMessageKind { Message, Error };

class TMessageBox final : public QDialog {
 public:
  // `text` is shown as typed, never as rich text, "\n" as line break; the title is the
  // application's name; an error gets the style's critical icon. The text wraps at the box's
  // width (at most half the screen's, at least 400 pixels), between words where it can and
  // anywhere within a longer run of characters, so nothing of it is clipped; a text taller than
  // two thirds of the screen scrolls.
  TMessageBox(QWidget* parent, const QString& text, TMessageKind kind);

  const QString& Text() const { return text_; }
  QTextEdit* TextView() const { return view_; }
  QPushButton* OkButton() const { return ok_; }

  // What Ctrl+C puts on the clipboard when no part of the text is selected: the whole box laid
  // out as a Windows message box copies itself, each line ended by "\n":
  //   ---------------------------
  //   TITLE
  //   ---------------------------
  //   TEXT
  //   ---------------------------
  //   OK
  //   ---------------------------
  QString CopiedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Ctrl+C: the selected part of the text, or CopiedText() when nothing is selected.
  void Copy() const;

  QString text_;
  QTextEdit* view_;
  QPushButton* ok_;
};

}  // namespace trevalo
