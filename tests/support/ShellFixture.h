#pragma once
// The program's shell as the window tests drive it: the window registry with recording
// doubles for its message box and clipboard, in a current directory of its own, where
// the settings file is read and written; quitCalls counts the ends asked for.

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "support/TestDoubles.h"

namespace testing_support {

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() : registry({messages, clipboard, [this] { ++quitCalls; }}) {}

  TemporaryCurrentDirectory directory;
  RecordingMessageBox messages;
  MemoryClipboard clipboard;
  int quitCalls = 0;
  app::WindowRegistry registry;
};

}  // namespace testing_support
