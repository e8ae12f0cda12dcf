#include "ui/internal/SharedBaseline.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <cmath>

namespace ui {
namespace {

// What a line edit keeps clear above its text, as Qt lays it out.
constexpr int kLineEditVerticalMargin = 1;

class BaselineKeeper final : public QObject {
 public:
  BaselineKeeper(QLineEdit& box, QLabel& label)
      : QObject(&box), m_box(&box), m_label(&label), m_place(box.geometry()) {
    box.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box.installEventFilter(this);
    label.installEventFilter(this);
    Align();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FontChange:
      case QEvent::StyleChange:
      case QEvent::ScreenChangeInternal:
      case QEvent::Show:
        Align();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (watched == m_label) Align();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Align() {
    if (!m_box || !m_label || m_aligning) return;
    m_aligning = true;
    // The label draws its first line at the top of its contents; the box, aligned to the
    // top, just below its margin.
    const QRect contents = m_label->contentsRect();
    const qreal labelBaseline = m_label->y() + contents.top() + m_label->margin() +
                                QFontMetricsF(m_label->font()).ascent();
    const qreal boxAscent = QFontMetricsF(m_box->font()).ascent();
    const int top = static_cast<int>(
        std::lround(labelBaseline - boxAscent - kLineEditVerticalMargin - m_place.top()));
    if (top >= 0) {
      m_box->setGeometry(m_place);
      m_box->setTextMargins(0, top, 0, 0);
    } else {
      m_box->setGeometry(m_place.translated(0, top));
      m_box->setTextMargins(0, 0, 0, 0);
    }
    m_aligning = false;
  }

  QPointer<QLineEdit> m_box;
  QPointer<QLabel> m_label;
  const QRect m_place;  // where the box was put: every alignment starts from there
  bool m_aligning = false;
};

}  // namespace

void KeepOnBaselineOf(QLineEdit& box, QLabel& label) { new BaselineKeeper(box, label); }

}  // namespace ui
