#include "ui/Controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QStringList>

#include "ui/Fonts.h"
#include "ui/Keys.h"

namespace ui {

int TypedCharacterCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnterKey;
    case Qt::Key_Backspace:
      return kBackspaceKey;
    case Qt::Key_Escape:
      return kEscapeKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return -1;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return -1;
  const char16_t ch = text.at(0).unicode();
  // Ctrl+V and the like arrive with control characters; they are commands, not typing.
  if (ch < 32 || ch == 127) return -1;
  return ch;
}

namespace {

// Greedy wrapping at blank runs. The blanks between two words count at their full width,
// so a caption can force a break with a run of blanks; each line is then trimmed.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;   // the current line as laid out, blanks included
  QString gap;    // the blanks seen since the last word
  QString word;
  auto flushWord = [&] {
    if (word.isEmpty()) return;
    QString candidate = line.isEmpty() ? word : line + gap + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << line;
      line = word;
    } else {
      line = candidate;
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
    : QPushButton(parent), m_caption(caption), m_symbolFont(symbolFont) {
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) onClick();
  });
  Rewrap();
}

void WrapButton::Rewrap() {
  QString shown = m_symbolFont ? SymbolFontText(m_caption.toStdString()) : m_caption;
  // Captions carry no access keys: "&&" is one literal ampersand, and so is a lone "&".
  shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  const int room = std::max(1, width() - 6);
  QString wrapped = WrapCaption(shown, fontMetrics(), room);
  wrapped.replace(u'&', QStringLiteral("&&"));
  setText(wrapped);
}

void WrapButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Rewrap();
}

void WrapButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::FontChange) Rewrap();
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
  // The dark line, and the light one a pixel below and to the right of it.
  auto outline = [&](int offset, QColor colour) {
    const int left = offset;
    const int top = lineY + offset;
    const int right = width() - 2 + offset;
    const int bottom = height() - 2 + offset;
    painter.setPen(colour);
    if (caption.isEmpty()) {
      painter.drawLine(left, top, right, top);
    } else {
      painter.drawLine(left, top, breakLeft, top);
      painter.drawLine(breakRight, top, right, top);
    }
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
  };
  outline(0, EtchShadow(back));
  outline(1, EtchLight(back));
  if (!caption.isEmpty()) {
    painter.setPen(ink);
    painter.drawText(QRect(captionLeft, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
  }
}

TextBoxWidget::TextBoxWidget(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Wrapping at word boundaries first is quadratic on one long word: a pasted megabyte
  // without blanks would freeze the window for minutes.
  setWordWrapMode(QTextOption::WrapAnywhere);
  document()->setDocumentMargin(2);
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event) {
  int code = TypedCharacterCode(*event);
  if (code >= 0 && onKeyPress && onKeyPress(code)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

LineBoxWidget::LineBoxWidget(QWidget* parent) : QLineEdit(parent) {}

void LineBoxWidget::keyPressEvent(QKeyEvent* event) {
  int code = TypedCharacterCode(*event);
  if (code >= 0 && onKeyPress && onKeyPress(code)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace ui
