// Build-time tool: writes the shape of every window (FloorShape.h) as JSON, copied from
// the window itself once it is up, offscreen, for the plain-Qt floor program and the
// benchmarks.
//
// Usage: window-shapes OUT.json

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "QuietProgram.h"
#include "ShapeCopy.h"
#include "app/WindowId.h"
#include "ui/Fonts.h"
#include "ui/Form.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-shapes OUT.json\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ApplyApplicationFont();
  bench::QuietProgram program;
  QJsonObject windows;
  for (const app::WindowId id : app::kAllWindows) {
    std::unique_ptr<ui::WindowModule> module = program.ModuleOf(id);
    ui::Form form(module->Description());
    module->Build(form);
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.Widget())) {
      std::fprintf(stderr, "window-shapes: window %d never shown\n", static_cast<int>(id));
      return 1;
    }
    QCoreApplication::processEvents();
    const floors::WindowShape shape = floors::CopyShape(*form.Widget());
    windows.insert(shape.name, floors::ToJson(shape));
    module->Closed();
  }
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(QJsonDocument(QJsonObject{{"windows", windows}}).toJson()) < 0) {
    std::fprintf(stderr, "window-shapes: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
