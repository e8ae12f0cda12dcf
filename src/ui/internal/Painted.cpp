// The adapter's own drawing of buttons and frames, and the colours of its controls
// (ui/internal/Painted.h).
#include "ui/internal/Painted.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "ui/Fonts.h"
#include "ui/internal/DeviceLines.h"
#include "ui/internal/FocusMark.h"
#include "ui/internal/FormWidget.h"
#include "ui/internal/Remembered.h"

namespace ui {

namespace {

// Greedy wrapping at blank runs. The blanks between two words count at their full width
// when a line is measured, so a caption can force a break with a run of blanks; on the
// line as shown the words stand one blank apart.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString measured;  // the current line as laid out, blanks included
  QString line;      // the same line as shown
  QString gap;       // the blanks seen since the last word
  QString word;
  auto flushWord = [&] {
    if (word.isEmpty()) return;
    const QString candidate = measured + gap + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << line;
      measured = line = word;
    } else {
      measured = line.isEmpty() ? word : candidate;
      line = line.isEmpty() ? word : line + u' ' + word;
    }
    word.clear();
    gap.clear();
  };
  for (QChar ch : caption) {
    if (ch == u' ') {
      flushWord();
      if (!line.isEmpty()) gap += ch;
    } else {
      word += ch;
    }
  }
  flushWord();
  if (!line.isEmpty()) lines << line;
  return lines.join(u'\n');
}

}  // namespace

WrapButton::WrapButton(const QString& caption, bool symbolFont, QWidget* parent)
    : QPushButton(parent), m_caption(caption) {
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) onClick();
  });
  m_shown = symbolFont ? SymbolFontText(m_caption.toStdString()) : m_caption;
  // Captions carry no access keys: "&&" is one literal ampersand, and so is a lone "&".
  m_shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  QString text = m_shown;
  text.replace(u'&', QStringLiteral("&&"));
  setText(text);  // final unless it has blanks to wrap at; the first resize wraps it
}

void WrapButton::Rewrap() {
  // A caption without blanks stays on one line, whatever the room.
  if (!m_shown.contains(u' ')) return;
  if (m_wrap.Leave(*this, [this] { Rewrap(); })) return;
  static Remembered<QString> wrappedBefore;
  const int room = std::max(1, width() - 6);
  const QString key = font().key() + u'\n' + QString::number(room) + u'\n' + m_shown;
  const QString wrapped = wrappedBefore.Get(key, [&] {
    return WrapCaption(m_shown, fontMetrics(), room).replace(u'&', QStringLiteral("&&"));
  });
  if (text() != wrapped) setText(wrapped);
}

void WrapButton::keyPressEvent(QKeyEvent* event) {
  int arrow = -1;
  switch (event->key()) {
    case Qt::Key_Up: arrow = 0; break;
    case Qt::Key_Down: arrow = 1; break;
    case Qt::Key_Left: arrow = 2; break;
    case Qt::Key_Right: arrow = 3; break;
    default: break;
  }
  // The keypad's arrows too, with Num Lock off.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool given = std::any_of(arrowTargets.begin(), arrowTargets.end(),
                                 [](const QPointer<WrapButton>& t) { return !t.isNull(); });
  if (arrow < 0 || !plain || !given) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  WrapButton* target = arrowTargets[static_cast<std::size_t>(arrow)];
  if (target && target->isEnabled()) target->setFocus(Qt::TabFocusReason);
}

void WrapButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Rewrap();
}

void WrapButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  // A button not yet shown is resized before it is, and wraps then, at its real width.
  if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_PendingResizeEvent))
    Rewrap();
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style's own mark is left out for the one every control draws (FocusMark.h);
  // styles that outline the default button as they outline the focused one (Fusion)
  // would otherwise show two marks, or none that stands out.
  option.state &= ~QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_PushButton, option);
  if (!hasFocus()) return;
  // Inside the bevel, where the style would put its own; in the caption's colour, and
  // clear of the caption where it has lines enough to reach the mark.
  const QRect inside = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const QRect caption = fontMetrics().boundingRect(contents, Qt::AlignCenter, option.text);
  const QPalette& colours = palette();
  DrawFocusMark(painter, inside.intersected(rect().adjusted(2, 2, -2, -2)),
                StandingOut(colours.color(QPalette::ButtonText), colours.color(QPalette::Button)),
                QRectF(caption.adjusted(-1, -1, 1, 1)));
}

CheckBoxWidget::CheckBoxWidget(const QString& caption, QWidget* parent)
    : Filled<QCheckBox>(caption, parent) {}

void CheckBoxWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  if (fill.isValid()) painter.fillRect(rect(), fill);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.state &= ~QStyle::State_HasFocus;  // as for push buttons
  painter.drawControl(QStyle::CE_CheckBox, option);
  if (!hasFocus()) return;
  // Around the caption, in its colour.
  const QRect around = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
  const QColor behind = fill.isValid() ? fill : palette().color(QPalette::Window);
  DrawFocusMark(painter, around.intersected(rect()),
                StandingOut(palette().color(QPalette::WindowText), behind));
}

void SetInk(QWidget* control, QColor ink) {
  QPalette palette = control->palette();
  // Only the caption's role: a check box draws its box and mark in Base and Text, which
  // stay the desktop's.
  palette.setColor(QPalette::WindowText, ink);
  control->setPalette(palette);
}

void SetBoxColours(QWidget* box, QColor background, QColor ink) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, ink);
  // The selection in reverse, as the window's own colours: the desktop's highlight may
  // not stand out from a background it did not choose (Fusion's blue is 1.29:1 on teal).
  palette.setColor(QPalette::Highlight, ink);
  palette.setColor(QPalette::HighlightedText, background);
  box->setPalette(palette);
}

void KeepSelectionStandingOut(QWidget* box) {
  const QPalette& colours = box->palette();
  const QColor base = colours.color(QPalette::Base);
  const QColor highlight = colours.color(QPalette::Highlight);
  if (ContrastRatio(highlight, base) >= kMarkContrast) return;
  const QColor shown = SelectionStandingOut(highlight, base);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Highlight, shown);
  palette.setColor(QPalette::HighlightedText,
                   StandingOut(colours.color(QPalette::HighlightedText), shown));
  box->setPalette(palette);
}

QColor EtchShadow(QColor background) {
  // Well below the background in lightness: at least 3:1 against teal and white alike.
  return QColor::fromRgbF(background.redF() * 0.3f, background.greenF() * 0.3f,
                          background.blueF() * 0.3f);
}

QColor EtchLight(QColor background) {
  // White, unless the background is white itself: then a light grey keeps the pair.
  return background.lightness() > 240 ? QColor(192, 192, 192) : QColor(Qt::white);
}

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill.isValid()) painter.fillRect(rect(), fill);
  const QFontMetrics metrics(font());
  const QString caption = title();
  // The top line runs through the middle of the caption's capitals.
  const int lineY = metrics.ascent() - metrics.capHeight() / 2;
  const int captionLeft = metrics.horizontalAdvance(u'x');
  const int gap = std::max(2, metrics.horizontalAdvance(u' ') / 2);
  const int captionWidth = metrics.horizontalAdvance(caption);
  const int breakLeft = caption.isEmpty() ? 0 : captionLeft - gap;
  const int breakRight = caption.isEmpty() ? 0 : captionLeft + captionWidth + gap;
  const QColor back = fill.isValid() ? fill : palette().color(QPalette::Window);
  // The dark line, and the light one just below and to the right of it, each on whole
  // device pixels and as wide on every edge.
  // The light line lies within the frame's own pixels on the right and at the bottom as
  // on the other two edges: the dark one ends a line short of the frame's edge.
  const int line = DeviceLineWidth(painter);
  const QRect dark = DeviceRect(painter, QRectF(0, lineY, width(), height() - lineY))
                         .adjusted(0, 0, -line, -line);
  const int gapLeft = DeviceX(painter, breakLeft);
  const int gapRight = DeviceX(painter, breakRight);
  auto outline = [&](QRect edges, QColor colour) {
    FillDeviceOutline(painter, edges, line, colour);
    // The caption interrupts the top line.
    if (!caption.isEmpty())
      FillDevice(painter, QRect(gapLeft, edges.top(), gapRight - gapLeft, line), back);
  };
  outline(dark, EtchShadow(back));
  outline(dark.translated(line, line), EtchLight(back));
  if (!caption.isEmpty()) {
    painter.setPen(ink);
    painter.drawText(QRect(captionLeft, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
  }
}

}  // namespace ui
