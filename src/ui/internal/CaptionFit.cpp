#include "ui/internal/CaptionFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "ui/internal/Remembered.h"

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
  // The size the caption comes to, or 0 where its own size fits.
  static Remembered<double> fitBefore;
  const QString key = own.key() + u'\n' + QString::number(label.width()) + u'x' +
                      QString::number(label.height()) + u'\n' +
                      QString::number(static_cast<int>(label.alignment())) +
                      (label.wordWrap() ? u'w' : u'-') + label.text();
  const double fitted = fitBefore.Get(key, [&] {
    if (Fits(label, own, label.width()) || points <= 0) return 0.0;
    // The largest quarter point that fits, or the smallest tried (80 %) where none does.
    QFont smaller = own;
    double tried = 0;
    for (double size = points - 0.25; size >= points * 0.8 - 1e-9; size -= 0.25) {
      smaller.setPointSizeF(size);
      tried = size;
      if (Fits(label, smaller, label.width())) break;
    }
    return tried;
  });
  if (fitted <= 0) return;
  QFont smaller = own;
  smaller.setPointSizeF(fitted);
  label.setFont(smaller);
}

}  // namespace ui
