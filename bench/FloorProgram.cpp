// quantora-floor: the floor of the program as a user drives it, in plain Qt. It shows the
// floor of the start screen; Enter or its OK shows the floor of the main menu, whose
// buttons build and show the floor of the window each opens in the program, anew at every
// opening, as the program builds its windows, each with the focus where the program puts
// it and with the program's icon. The windows' shapes come from the build
// (window-shapes.json), the menu's buttons from the program's window facts.
// bench/open-under-x clicks it as it clicks the program.
//
// Usage: quantora-floor WINDOW-SHAPES.json WINDOW-FACTS.json

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <cstdio>
#include <map>

#include "FloorShape.h"
#include "ui/AppIcon.h"

namespace {

class Floors : public QObject {
 public:
  Floors(std::map<QString, floors::WindowShape> shapes, std::map<QString, QString> menu)
      : m_shapes(std::move(shapes)), m_menu(std::move(menu)) {}

  bool Start() {
    QWidget* start = Open(QStringLiteral("Form8"));
    if (start == nullptr) return false;
    start->installEventFilter(this);
    if (auto* ok = start->findChild<QPushButton*>(QStringLiteral("Command1")))
      connect(ok, &QPushButton::clicked, this, &Floors::ShowMenu);
    return true;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ShowMenu();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* Open(const QString& name) {
    if (QWidget* open = m_open[name]) {
      open->raise();
      open->activateWindow();
      return open;
    }
    auto found = m_shapes.find(name);
    if (found == m_shapes.end()) return nullptr;
    QWidget* window = floors::BuildFloor(found->second).release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_open[name] = window;
    window->show();
    window->activateWindow();
    return window;
  }

  void ShowMenu() {
    if (QWidget* start = m_open[QStringLiteral("Form8")]) start->close();
    QWidget* menu = Open(QStringLiteral("Form1"));
    if (menu == nullptr || menu->property("connected").toBool()) return;
    menu->setProperty("connected", true);
    for (const auto& [button, opens] : m_menu) {
      auto* widget = menu->findChild<QPushButton*>(button);
      if (widget == nullptr) continue;
      if (opens.isEmpty())
        connect(widget, &QPushButton::clicked, qApp, &QCoreApplication::quit);
      else
        connect(widget, &QPushButton::clicked, this, [this, opens] { Open(opens); });
    }
  }

  std::map<QString, floors::WindowShape> m_shapes;
  std::map<QString, QString> m_menu;  // button name, the window it opens (empty: quits)
  std::map<QString, QPointer<QWidget>> m_open;
};

std::map<QString, QString> MenuOf(const QString& factsPath) {
  std::map<QString, QString> menu;
  QFile file(factsPath);
  if (!file.open(QIODevice::ReadOnly)) return menu;
  for (const QJsonValue& entry :
       QJsonDocument::fromJson(file.readAll()).object().value("mainMenu").toArray()) {
    const QJsonObject button = entry.toObject();
    menu[button.value("button").toString()] = button.value("opens").toString();
  }
  return menu;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: quantora-floor WINDOW-SHAPES.json WINDOW-FACTS.json\n");
    return 2;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  // The program's icon, which the X server is given with every window, as the program does.
  ui::ApplyProgramIcon();
  auto shapes = floors::ReadShapes(QString::fromLocal8Bit(argv[1]));
  auto menu = MenuOf(QString::fromLocal8Bit(argv[2]));
  if (shapes.empty() || menu.empty()) {
    std::fprintf(stderr, "quantora-floor: no window shapes or no main menu\n");
    return 1;
  }
  Floors floors(std::move(shapes), std::move(menu));
  if (!floors.Start()) return 1;
  return QApplication::exec();
}
