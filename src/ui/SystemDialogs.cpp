#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include "ui/Dialogs.h"

namespace ui {
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class QtMessageBox final : public MessageBox {
 public:
  void Show(std::string_view prompt, MessageStyle style, std::string_view title) override {
    QMessageBox box(style == MessageStyle::Exclamation ? QMessageBox::Warning
                                                       : QMessageBox::NoIcon,
                    Q(title), Q(prompt), QMessageBox::Ok, QApplication::activeWindow());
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
