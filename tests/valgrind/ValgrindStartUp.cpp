// The program's start-up and one conversion, for a run under valgrind: the application
// set up as main() sets it up, with the real message box and clipboard, then driven as a
// person would: OK on the start screen, "Length" in the main menu, 1 typed into the Miles
// box and Enter, and Quit. Exits 0 when Feet shows 5280 with the pattern in force,
// 2 when any step went wrong.

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>
#include <string>

#include "app/WindowRegistry.h"
#include "numbers/NumericText.h"
#include "quantora/ProgramFacts.h"
#include "support/PrivateRuntime.h"
#include "ui/Fonts.h"

namespace {

template <typename T>
T* ByName(app::WindowRegistry& registry, app::WindowId id, const char* objectName) {
  ui::Form* form = registry.FormOf(id);
  return form ? form->Widget()->findChild<T*>(QString::fromLatin1(objectName)) : nullptr;
}

QPlainTextEdit* Box(app::WindowRegistry& registry, app::WindowId id, const char* unit) {
  ui::Form* form = registry.FormOf(id);
  if (!form) return nullptr;
  for (auto* box : form->Widget()->findChildren<QPlainTextEdit*>())
    if (box->accessibleName() == QString::fromLatin1(unit)) return box;
  return nullptr;
}

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

int Fail(const char* step) {
  std::fprintf(stderr, "start-up and conversion: %s\n", step);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const testing_support::PrivateRuntimeDirectory runtime;
  QApplication application(argc, argv);
  QApplication::setApplicationName(
      QString::fromUtf8(quantora::kName.data(), static_cast<qsizetype>(quantora::kName.size())));
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ApplyApplicationFont();

  bool quit = false;
  int status = 0;
  {
    app::WindowRegistry registry(
        {ui::SystemMessageBox(), ui::SystemClipboard(), [&quit] { quit = true; }});
    registry.Open(app::WindowId::StartScreen);
    Settle();
    auto* ok = ByName<QAbstractButton>(registry, app::WindowId::StartScreen, "Command1");
    if (!ok) return Fail("no OK on the start screen");
    QTest::mouseClick(ok, Qt::LeftButton);
    Settle();
    auto* length = ByName<QAbstractButton>(registry, app::WindowId::MainMenu, "Command1");
    if (!length) return Fail("no Length button in the main menu");
    QTest::mouseClick(length, Qt::LeftButton);
    Settle();
    QPlainTextEdit* miles = Box(registry, app::WindowId::Length, "Miles");
    QPlainTextEdit* feet = Box(registry, app::WindowId::Length, "Feet");
    if (!miles || !feet) return Fail("no Miles and Feet boxes in the Length window");
    miles->setFocus();
    QTest::keyClicks(miles, QStringLiteral("1"));
    QTest::keyClick(miles, Qt::Key_Return);
    Settle();
    const std::string shown = feet->toPlainText().toStdString();
    const std::string expected =
        numbers::FormatWithPattern(5280, registry.DisplaySettings().Pattern);
    if (shown != expected) {
      std::fprintf(stderr, "Feet shows \"%s\", expected \"%s\"\n", shown.c_str(),
                   expected.c_str());
      status = 2;
    }
    auto* quitButton = ByName<QAbstractButton>(registry, app::WindowId::MainMenu, "Command3");
    if (!quitButton) return Fail("no Quit button in the main menu");
    QTest::mouseClick(quitButton, Qt::LeftButton);
    Settle();
    if (!quit) status = Fail("Quit did not end the program");
  }
  Settle();
  return status;
}
