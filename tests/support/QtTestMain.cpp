// Runs GoogleTest inside a QApplication on the offscreen platform (unless another platform
// is asked for), with a fixed C locale so no test depends on the machine's, a runtime
// directory of its own outside a login session, and with the toolkit told that an
// assistive technology listens, as a screen reader tells it: the windows announce what
// they would say to one.

#include <QAccessible>
#include <QApplication>
#include <clocale>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/PrivateRuntime.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const testing_support::PrivateRuntimeDirectory runtime;
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QAccessible::setActive(true);
  std::setlocale(LC_ALL, "C");
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
