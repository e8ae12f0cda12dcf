#include "ui/internal/CaptionFit.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <algorithm>

namespace ui {
namespace {

bool Fits(const QLabel& label, const QFont& font, int width) {
  const QRect room(0, 0, width, label.height());
  const int flags = static_cast<int>(label.alignment()) |
                    (label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  const QRect needed = QFontMetrics(font).boundingRect(room.adjusted(0, 0, 0, 10000), flags,
                                                       label.text());
  return needed.right() <= room.right() && needed.left() >= 0 &&
         (needed.height() <= room.height() || !label.wordWrap());
}

}  // namespace

void FitCaptionBefore(QLabel& label, int boxLeft) {
  const int room = boxLeft - kCaptionGap - label.x();
  if (room <= 0) return;  // the box stands over the label's start: nothing to keep clear
  if (label.width() > room) label.resize(room, label.height());
  const QFont own = label.font();
  const double points = own.pointSizeF();
  // The windows that open again and again fit the same captions in the same rooms: each
  // fit is measured once. The size it comes to, or 0 where the caption's own size fits.
  static QHash<QString, double> fitBefore;
  const QString key = own.key() + u'\n' + QString::number(label.width()) + u'x' +
                      QString::number(label.height()) + u'\n' +
                      QString::number(static_cast<int>(label.alignment())) +
                      (label.wordWrap() ? u'w' : u'-') + label.text();
  auto found = fitBefore.constFind(key);
  if (found == fitBefore.constEnd()) {
    double fitted = 0;
    if (!Fits(label, own, label.width()) && points > 0) {
      QFont smaller = own;
      for (double size = points - 0.25; size >= points * 0.8 - 1e-9; size -= 0.25) {
        smaller.setPointSizeF(size);
        fitted = size;
        if (Fits(label, smaller, label.width())) break;
      }
    }
    if (fitBefore.size() >= 512) fitBefore.clear();
    found = fitBefore.insert(key, fitted);
  }
  if (*found <= 0) return;
  QFont smaller = own;
  smaller.setPointSizeF(*found);
  label.setFont(smaller);
}

}  // namespace ui
