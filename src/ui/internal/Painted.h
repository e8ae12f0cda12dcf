#pragma once
// How the adapter's controls are coloured and drawn: backgrounds they paint themselves,
// the ink of their text, the etched frame with a caption and the push button whose
// caption wraps. Only src/ui includes this.

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>

#include "ui/ControlLooks.h"
#include "ui/internal/DeviceLines.h"
#include "ui/internal/FormWidget.h"

namespace ui {

// A widget that paints its own background colour. Controls get no palette of their own
// for it: the style caches pixmaps per palette, and every window built anew would add
// palettes, and cached pixmaps, that are never released.
//
// A border, where it has one, is its own too: one line all round, on whole device pixels
// and as wide on every edge (ui/internal/DeviceLines.h), where the toolkit's frame of one
// logical pixel comes out thinner on two edges at a fractional device pixel ratio.
template <typename Base>
class Filled : public Base {
 public:
  using Base::Base;
  QColor fill;

  // A border in `colour`, within the widget's edges; the contents keep clear of it.
  void SetBorder(QColor colour) {
    m_border = colour;
    this->setContentsMargins(1, 1, 1, 1);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (fill.isValid()) {
      QPainter painter(this);
      painter.fillRect(this->rect(), fill);
    }
    Base::paintEvent(event);
    PaintBorder();
  }

  void PaintBorder() {
    if (!m_border.isValid()) return;
    QPainter painter(this);
    FillDeviceOutline(painter, DeviceRect(painter, QRectF(this->rect())),
                      DeviceLineWidth(painter), m_border);
  }

 private:
  QColor m_border;
};

// Colours. Where a window fixes a control's background, the control's text is drawn in
// the colour the window gives (black unless it says otherwise), whatever the desktop's
// palette: light theme text on a white or teal background would not be readable. Only
// the text roles are set; everything else of the palette follows the desktop. Labels,
// check box captions and the one-line box never draw through the style's pixmap cache,
// so their own palettes leave nothing behind when a window closes.
void SetInk(QWidget* control, QColor ink);                    // labels, check box captions
void SetBoxColours(QWidget* box, QColor background, QColor ink);  // a box on a fixed colour
// A box of the desktop's colours whose highlight does not stand out from its background
// (qt6ct's darker scheme: 1.59:1) gets one of the same hue that does (FocusMark.h). Only
// under such a theme does the box keep a palette of its own, for the selection's two
// roles; its frame draws without the style's pixmap cache in Fusion and Windows alike.
void KeepSelectionStandingOut(QWidget* box);

// EtchShadow and EtchLight, the colours of the etched outline, are in ui/ControlLooks.h.

// A frame with a caption: an etched outline whose top line the caption interrupts, on a
// background of its own. Painted here, not by the style: a style may draw a frame as a
// faint border picture, and scaling that picture starts a pool of worker threads.
class FrameBox : public QGroupBox {
 public:
  FrameBox(const QString& caption, QWidget* parent);
  QColor fill;
  QColor ink = Qt::black;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A check box on a background of its own, with the adapter's focus mark around its
// caption (ui/internal/FocusMark.h).
class CheckBoxWidget final : public Filled<QCheckBox> {
 public:
  CheckBoxWidget(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A push button whose caption wraps onto lines at its blanks, like a word-wrapped label,
// with the adapter's focus mark (ui/internal/FocusMark.h).
class WrapButton : public QPushButton {
 public:
  WrapButton(const QString& caption, bool symbolFont, QWidget* parent);
  const QString& Caption() const { return m_caption; }
  std::function<void()> onClick;
  // Where Up, Down, Left and Right move the focus (ui::Button::SetArrowTargets); all
  // empty: the toolkit's own arrow keys.
  std::array<QPointer<WrapButton>, 4> arrowTargets;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Rewrap();
  QString m_caption;
  QString m_shown;  // the caption as drawn before wrapping: symbols mapped, "&&" made "&"
  OnScreenOnce m_wrap;  // wrapped once the window is on the screen
};

}  // namespace ui
