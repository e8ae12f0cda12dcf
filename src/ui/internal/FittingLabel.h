#pragma once
// A one-line label for a text that may outgrow it (the calculator's readout): a text
// wider than the label is drawn whole in a smaller font, down to kSmallestScale of the
// label's own; one that is wider still keeps its last characters behind a "…" at the
// left. No glyph is ever cut by the border. While the text does not fit at the label's
// own size, the whole of it is the label's tooltip and follows its accessible
// description; its accessible name stays the text itself. Only src/ui includes this.

#include <QFont>
#include <QLabel>
#include <QString>

#include "ui/internal/FormWidget.h"
#include "ui/internal/Painted.h"

namespace ui {

class FittingLabel : public Filled<QLabel> {
 public:
  static constexpr double kSmallestScale = 0.6;

  explicit FittingLabel(QWidget* parent);
  // The label's own description ("Readout"); the whole text is added while it does not fit.
  void SetDescription(const QString& description);
  // Sets the text, and what is shown of it.
  void SetWholeText(const QString& text);

  // What is drawn, and in which font.
  const QString& ShownText() const { return m_shown; }
  const QFont& ShownFont() const { return m_shownFont; }
  // Where the text is drawn: the room it must fit.
  QRect TextRoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Refit();

  QString m_description;
  QString m_shown;
  QFont m_shownFont;
  bool m_fits = true;
  OnScreenOnce m_refit;  // fitted once the window is on the screen
};

}  // namespace ui
