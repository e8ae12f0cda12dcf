#include "ui/internal/FittingLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/internal/FormWidget.h"

namespace ui {
namespace {

constexpr QChar kEllipsis(0x2026);

// The width a single line of `text` takes in `font`, its glyphs' overhangs included.
qreal LineWidth(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.boundingRect(text);
  return std::max({metrics.horizontalAdvance(text), ink.right(), ink.width()}) -
         std::min<qreal>(0, ink.left());
}

// The widest a single line of `length` characters can be in `font`: a text that narrow
// fits a room of that width without being laid out.
qreal MostWidth(const QFont& font, qsizetype length) {
  const QFontMetricsF metrics(font);
  return static_cast<qreal>(length) * metrics.maxWidth() -
         std::min<qreal>(0, metrics.minLeftBearing()) - std::min<qreal>(0, metrics.minRightBearing());
}

QFont Scaled(const QFont& font, double points) {
  QFont scaled = font;
  scaled.setPointSizeF(points);
  return scaled;
}

}  // namespace

FittingLabel::FittingLabel(QWidget* parent) : Filled<QLabel>(parent) {
  setWordWrap(false);
}

void FittingLabel::SetDescription(const QString& description) {
  m_description = description;
  Refit();
}

void FittingLabel::SetWholeText(const QString& text) {
  if (text == QLabel::text()) return;
  setText(text);
  Refit();
}

QRect FittingLabel::TextRoom() const {
  // As the label lays out its own text: inside the border, and half an "x" clear of it
  // on the side the text is aligned to; a pixel clear on the other.
  const int clear = std::max(1, fontMetrics().horizontalAdvance(u'x') / 2);
  const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  return alignment() & Qt::AlignRight ? inside.adjusted(1, 0, -clear, 0)
                                      : inside.adjusted(clear, 0, -1, 0);
}

void FittingLabel::Refit() {
  // Fitted once its window is on the screen: the font, size and text it is built with
  // each ask for a fit, and only the last counts.
  if (m_refit.Leave(*this, [this] { Refit(); })) return;
  const QString whole = text();
  const QFont own = font();
  const int room = TextRoom().width();
  m_shown = whole;
  m_shownFont = own;
  // Every character takes a pixel at least: a text longer than the room is not measured;
  // nor is one too short to reach the room's end with its widest glyphs (a readout, as a
  // rule).
  m_fits = whole.isEmpty() || MostWidth(own, whole.size()) <= room ||
           (whole.size() <= room && LineWidth(own, whole) <= room);
  if (!m_fits) {
    const double points = own.pointSizeF() > 0 ? own.pointSizeF() : 9.0;
    const double smallest = points * kSmallestScale;
    double size = 0;
    if (whole.size() <= room) {
      // The largest quarter point that fits, between the label's own size and the smallest.
      size = std::floor(points * room / LineWidth(own, whole) * 4) / 4;
      size = std::min(size, points - 0.25);
      while (size >= smallest && LineWidth(Scaled(own, size), whole) > room) size -= 0.25;
      // Widths do not grow quite in proportion to the size: a quarter point more may fit.
      while (size + 0.25 < points && LineWidth(Scaled(own, size + 0.25), whole) <= room)
        size += 0.25;
    }
    if (whole.size() <= room && size >= smallest) {
      m_shownFont = Scaled(own, size);
    } else {
      // The newest characters behind the ellipsis, as many as leave the first of them
      // whole within the room: the most that fit, found by halving.
      m_shownFont = Scaled(own, smallest);
      qsizetype fits = 0;
      qsizetype tooMany = std::min<qsizetype>(whole.size(), room) + 1;
      while (tooMany - fits > 1) {
        const qsizetype keep = (fits + tooMany) / 2;
        if (LineWidth(m_shownFont, kEllipsis + whole.right(keep)) <= room)
          fits = keep;
        else
          tooMany = keep;
      }
      if (fits > 0 && whole.at(whole.size() - fits).isLowSurrogate()) --fits;
      m_shown = kEllipsis + whole.right(fits);
    }
  }
  const QString tip = m_fits ? QString() : Qt::convertFromPlainText(whole, Qt::WhiteSpaceNormal);
  if (toolTip() != tip) setToolTip(tip);
  QString told = m_description;
  if (!m_fits) told = m_description.isEmpty() ? whole : m_description + u' ' + whole;
  if (accessibleDescription() != told) setAccessibleDescription(told);
  update();
}

void FittingLabel::paintEvent(QPaintEvent* event) {
  if (m_fits) {
    Filled<QLabel>::paintEvent(event);
    return;
  }
  QPainter painter(this);
  if (fill.isValid()) painter.fillRect(rect(), fill);
  painter.setFont(m_shownFont);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(TextRoom(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_shown);
  painter.end();
  PaintBorder();
}

void FittingLabel::resizeEvent(QResizeEvent* event) {
  Filled<QLabel>::resizeEvent(event);
  Refit();
}

void FittingLabel::changeEvent(QEvent* event) {
  Filled<QLabel>::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Refit();
}

}  // namespace ui
