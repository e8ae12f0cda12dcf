// quantora-floor: the floor of the program as a user drives it, in plain Qt. It shows the
// floor of the start screen; Enter or its OK shows the floor of the main menu, whose
// buttons build and show the floor of the window each opens in the program, anew at every
// opening, as the program builds its windows, each with the focus where the program puts
// it and with the program's icon. The windows' shapes come from the build
// (window-shapes.json), the menu's buttons from the program's window facts.
// bench/open-under-x clicks it as it clicks the program.
//
// Its converters and calculator answer keys as the program's do, through the same logic
// and plain Qt calls alone: Enter in a converter box sets every box of its panel to the
// conversion's texts, and the calculator's characters press its keys and set the readout
// (bench/keys-under-x times them).
//
// Usage: quantora-floor WINDOW-SHAPES.json WINDOW-FACTS.json

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FloorShape.h"
#include "calculator/CalculatorState.h"
#include "converters/ConverterEngine.h"
#include "converters/ConverterTables.h"
#include "settings/DisplaySettings.h"
#include "ui/AppIcon.h"

namespace {

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Enter in a box of a converter's floor: its panel's boxes get the conversion's texts.
class ConverterReactions : public QObject {
 public:
  ConverterReactions(QWidget* window, const converters::ConverterWindowTable& table)
      : QObject(window) {
    for (const converters::ConverterPanel& panel : table.panels) {
      std::vector<QPlainTextEdit*>& boxes = m_panels.emplace_back();
      for (std::size_t i = 0; i < panel.Size(); ++i) {
        const QString name = QString::fromUtf8(panel.arrayName.data(),
                                               static_cast<qsizetype>(panel.arrayName.size())) +
                             u'(' + QString::number(i) + u')';
        auto* box = window->findChild<QPlainTextEdit*>(name);
        if (box) box->installEventFilter(this);
        boxes.push_back(box);
      }
      m_tables.push_back(&panel);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !IsEnter(*static_cast<QKeyEvent*>(event)))
      return false;
    for (std::size_t p = 0; p < m_panels.size(); ++p) {
      const std::vector<QPlainTextEdit*>& boxes = m_panels[p];
      const auto source = std::find(boxes.begin(), boxes.end(), watched);
      if (source == boxes.end()) continue;
      std::vector<std::string> texts;
      for (QPlainTextEdit* box : boxes) texts.push_back(box ? box->toPlainText().toStdString() : "");
      converters::ConvertOnEnter(*m_tables[p], texts, static_cast<int>(source - boxes.begin()),
                                 m_pattern);
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QString text = QString::fromStdString(texts[i]);
        if (boxes[i] && boxes[i]->toPlainText() != text) boxes[i]->setPlainText(text);
      }
      return true;
    }
    return false;
  }

 private:
  std::vector<std::vector<QPlainTextEdit*>> m_panels;
  std::vector<const converters::ConverterPanel*> m_tables;
  const std::string m_pattern = settings::DisplaySettings{}.Pattern;
};

// The calculator's floor: every typed character presses its key, and the readout shows
// the state's.
class CalculatorReactions : public QObject {
 public:
  explicit CalculatorReactions(QWidget* window) : QObject(window), m_window(window) {
    m_readout = window->findChild<QLabel*>(QStringLiteral("Readout"));
    m_state.Open();
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != m_window)
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = IsEnter(*key) ? '\r' : (key->text().size() == 1 ? key->text().at(0).unicode() : 0);
    if (const auto pressed = calculator::KeyOfCharacter(code)) {
      m_state.Press(*pressed);
      if (m_readout) m_readout->setText(QString::fromStdString(m_state.Readout()));
    }
    return true;
  }

 private:
  QWidget* m_window;
  QLabel* m_readout = nullptr;
  calculator::CalculatorState m_state;
};

void AddReactions(QWidget* window) {
  for (const converters::ConverterWindowTable* table : converters::AllConverterTables())
    if (window->objectName() == QString::fromUtf8(table->name.data(),
                                                  static_cast<qsizetype>(table->name.size())))
      new ConverterReactions(window, *table);
  if (window->objectName() == QLatin1StringView("form9")) new CalculatorReactions(window);
}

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
    AddReactions(window);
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
