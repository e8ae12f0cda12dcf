#pragma once
// The top-level Qt window behind a Form. Only src/ui and tests include this.

#include <QImage>
#include <QWidget>
#include <functional>

namespace ui {

class WrapButton;

class FormWidget : public QWidget {
 public:
  FormWidget(bool controlBox, QWidget* parent = nullptr);

  void SetBackgroundImage(QImage image) { m_background = std::move(image); update(); }
  // Painted rather than set in the palette (see Filled in ui/Controls.h).
  void SetBackgroundColor(QColor color) { m_color = color; update(); }
  void SetDefaultButton(WrapButton* button) { m_defaultButton = button; }
  WrapButton* DefaultButton() const { return m_defaultButton; }
  void SetKeyPreview(std::function<bool(int)> handler) { m_keyPreview = std::move(handler); }
  // Watches a control's key presses for the key preview and for Enter on push buttons.
  void Watch(QWidget* control);
  // Lets the next close through although the window has no control box.
  void CloseFromProgram();

  std::function<void()> onClosed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool PressDefaultButton();

  bool m_controlBox;
  bool m_closingFromProgram = false;
  bool m_closed = false;
  QImage m_background;
  QColor m_color;
  WrapButton* m_defaultButton = nullptr;
  std::function<bool(int)> m_keyPreview;
};

}  // namespace ui
