// Each window's floor, as the floor program builds it from the shapes the build wrote,
// holds what the window holds once it is up: the same toolkit classes, as many of each,
// each direct child of the same class in the same place, and the focus on the same child. A floor that held fewer or
// cheaper widgets would make the benchmarks' ratios flatter than they are.

#include <QTest>
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "FloorShape.h"
#include "QuietProgram.h"
#include "app/WindowId.h"
#include "ui/Fonts.h"
#include "ui/Form.h"

namespace {

using Child = std::tuple<QString, QString, QRect>;  // name, class, place

std::vector<Child> DirectChildren(const QWidget& window) {
  std::vector<Child> children;
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QMetaObject* meta = child->metaObject();
    children.emplace_back(child->objectName(), QString::fromLatin1(meta->className()),
                          child->geometry());
  }
  std::sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
    return std::get<0>(a) < std::get<0>(b);
  });
  return children;
}

std::string Describe(const QMap<QString, int>& counts) {
  std::string out;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    out += it.key().toStdString() + " " + std::to_string(it.value()) + "; ";
  return out;
}

TEST(FloorMatchesWindow, EveryWindowsFloorHoldsItsClassesCountsAndPlaces) {
  ui::ApplyApplicationFont();
  const std::map<QString, floors::WindowShape> shapes = floors::ReadShapes(QUANTORA_WINDOW_SHAPES);
  ASSERT_EQ(shapes.size(), static_cast<size_t>(app::kWindowCount)) << QUANTORA_WINDOW_SHAPES;
  bench::QuietProgram program;
  for (const app::WindowId id : app::kAllWindows) {
    std::unique_ptr<ui::WindowModule> module = program.ModuleOf(id);
    ui::Form form(module->Description());
    module->Build(form);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    QCoreApplication::processEvents();
    const QWidget& window = *form.Widget();
    const QString name = window.objectName();
    SCOPED_TRACE(name.toStdString());
    const auto shape = shapes.find(name);
    ASSERT_NE(shape, shapes.end());
    const std::unique_ptr<QWidget> floor = floors::BuildFloor(shape->second);
    floor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(floor.get()));

    const QMap<QString, int> real = floors::ClassHistogram(window);
    const QMap<QString, int> copied = floors::ClassHistogram(*floor);
    EXPECT_EQ(real, copied) << "window: " << Describe(real) << "\nfloor: " << Describe(copied);
    EXPECT_EQ(DirectChildren(window), DirectChildren(*floor));
    EXPECT_EQ(window.size(), floor->size());
    auto focusName = [](const QWidget& w) {
      return w.focusWidget() ? w.focusWidget()->objectName().toStdString() : std::string();
    };
    EXPECT_EQ(focusName(window), focusName(*floor)) << "the focus as the window opens";
    module->Closed();
  }
}

}  // namespace
