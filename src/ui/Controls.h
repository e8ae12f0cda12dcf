#pragma once
// The Qt widgets behind the adapter's handles. Only src/ui and tests include this.

#include <QColor>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <string>

namespace ui {

// Maps a key event to the character code a key-press handler receives, or -1 for keys
// that type nothing (arrows, Tab, modifiers).
int TypedCharacterCode(const class QKeyEvent& event);

// A widget that paints its own background colour. Controls get no palette of their own
// for it: the style caches pixmaps per palette, and every window built anew would add
// palettes, and cached pixmaps, that are never released.
template <typename Base>
class Filled : public Base {
 public:
  using Base::Base;
  QColor fill;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (fill.isValid()) {
      QPainter painter(this);
      painter.fillRect(this->rect(), fill);
    }
    Base::paintEvent(event);
  }
};

// A push button whose caption wraps onto lines at its blanks, like a word-wrapped label.
class WrapButton : public QPushButton {
 public:
  WrapButton(const QString& caption, bool symbolFont, QWidget* parent);
  const QString& Caption() const { return m_caption; }
  std::function<void()> onClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Rewrap();
  QString m_caption;
  bool m_symbolFont;
};

// A multi-line text box without scroll bars.
class TextBoxWidget : public QPlainTextEdit {
 public:
  explicit TextBoxWidget(QWidget* parent);
  std::function<bool(int)> onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A one-line text box.
class LineBoxWidget : public QLineEdit {
 public:
  explicit LineBoxWidget(QWidget* parent);
  std::function<bool(int)> onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
