#pragma once
// The reading aids the two kinds of text box share (ReadingAids below). Only src/ui
// includes this.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <functional>

namespace ui {

// The reading aids both kinds of text box share, over the toolkit's box `Box`: the
// window's key handler sees each typed character first, and a text that does not fit the
// box is shown whole in its tooltip and its accessible description; one that fits has
// neither. Each box says how it knows that its text is clipped, and what its text is.
template <class Box>
class ReadingAids : public Box {
 public:
  explicit ReadingAids(QWidget* parent);
  // Handed the code of each typed character (TypedCharacterCode); true when it has taken
  // the key, which the box then does not type.
  std::function<bool(int)> onKeyPress;
  // The box's own accessible description (the unit its caption abbreviates); a clipped
  // text is added to it.
  void SetDescription(const QString& description);

 protected:
  virtual bool Clipped() const = 0;
  virtual QString WholeText() const = 0;
  // From now on every change of the text refreshes what is shown of it. The box calls
  // this last in its constructor: its own set-up may report changes of text (setting a
  // document's margin does), which a box still being built need not follow.
  void FollowText();

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowWholeTextWhenClipped();

  QString m_description;
};

extern template class ReadingAids<QPlainTextEdit>;
extern template class ReadingAids<QLineEdit>;

}  // namespace ui
