#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <cmath>

#include "ui/Dialogs.h"
#include "ui/internal/Strings.h"
#include "ui/internal/WindowManagerHints.h"

namespace ui {
namespace {

// Room for the title as a window manager draws it: in a bold face, beside the window's
// icon and its title-bar buttons, at the dots per inch it draws at. Qt sizes a message
// box for its prompt and leaves the title to be cut short ("Cal…ator") by the window
// manager; and without Xft.dpi Qt draws at 96 dpi where the window manager draws at the
// screen's own (100, or 144 on a dense screen). Never wider than the screen.
constexpr int kNoScreenWidth = 1024;  // where no screen says how wide it is
int TitleBarWidth(const QMessageBox& box, const QString& title) {
  QFont bold = box.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const double drawnAt = box.logicalDpiY() * box.devicePixelRatioF();
  const double titlesAt = WindowManagerFontDpi();
  const double larger = drawnAt > 0 && titlesAt > drawnAt ? titlesAt / drawnAt : 1.0;
  double room = (metrics.horizontalAdvance(title) + 8 * metrics.height()) * larger;
  const QScreen* screen = box.screen();
  room = std::min<double>(room, screen ? screen->availableSize().width() : kNoScreenWidth);
  return static_cast<int>(std::ceil(room));
}

class QtMessageBox final : public MessageBox {
 public:
  void Show(std::string_view prompt, MessageStyle style, std::string_view title) override {
    QMessageBox box(style == MessageStyle::Exclamation ? QMessageBox::Warning
                                                       : QMessageBox::NoIcon,
                    Q(title), Q(prompt), QMessageBox::Ok, QApplication::activeWindow());
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
      grid->addItem(new QSpacerItem(TitleBarWidth(box, Q(title)), 0, QSizePolicy::Minimum),
                    grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
  }
};

class QtClipboard final : public Clipboard {
 public:
  void SetText(std::string_view text) override {
    QGuiApplication::clipboard()->setText(Q(text));
  }
  std::string Text() const override {
    return QGuiApplication::clipboard()->text().toStdString();
  }
};

}  // namespace

MessageBox& SystemMessageBox() {
  static QtMessageBox box;
  return box;
}

Clipboard& SystemClipboard() {
  static QtClipboard clipboard;
  return clipboard;
}

}  // namespace ui
