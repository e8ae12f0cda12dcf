// Build-time tool: writes what the end-to-end suite knows of the program's windows, as
// JSON, from the windows' own descriptions, so that the suite spells no caption itself.
// Each window by its object name: its caption, the name a screen reader finds it by, its
// frame in twips, its kind and whether it has a control box; the main menu's buttons, each
// with its caption, the name a screen reader finds it by, its place in twips and the window
// it opens (none for Quit); and the program's version.
//
// Usage: window-facts OUT.json

#include <cstdio>
#include <string>
#include <string_view>

#include "WholeFile.h"
#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"
#include "text/Captions.h"
#include "text/Json.h"
#include "ui/Dialogs.h"

namespace {

std::string_view KindName(ui::FrameKind kind) {
  switch (kind) {
    case ui::FrameKind::Sizable: return "Sizable";
    case ui::FrameKind::FixedSingle: return "FixedSingle";
    case ui::FrameKind::FixedDialog: return "FixedDialog";
  }
  return "";
}

std::string Facts(app::WindowRegistry& registry) {
  using text::JsonString;
  std::string out = "{\n  \"version\": " + JsonString(quantora::kVersion) + ",\n";
  out += "  \"windows\": {";
  const char* separator = "\n";
  for (const app::WindowId id : app::kAllWindows) {
    const ui::FormDescription& window = registry.Description(id);
    const geometry::TwipsRect& frame = window.frame;
    out += separator;
    separator = ",\n";
    out += "    " + JsonString(window.name) + ": {";
    out += "\"caption\": " + JsonString(window.caption);
    out += ", \"accessibleName\": " + JsonString(ui::AccessibleWindowName(window));
    out += ", \"frame\": {\"left\": " + std::to_string(frame.left) +
           ", \"top\": " + std::to_string(frame.top) +
           ", \"width\": " + std::to_string(frame.width) +
           ", \"height\": " + std::to_string(frame.height) + "}";
    out += ", \"kind\": " + JsonString(KindName(window.kind));
    out += std::string(", \"controlBox\": ") + (window.controlBox ? "true" : "false") + "}";
  }
  out += "\n  },\n  \"mainMenu\": [";
  separator = "\n";
  for (const app::MainMenuButton& button : app::MainMenuButtons()) {
    const geometry::TwipsRect& place = button.place;
    out += separator;
    separator = ",\n";
    out += "    {\"button\": " + JsonString(button.name);
    out += ", \"caption\": " + JsonString(button.caption);
    out += ", \"accessibleName\": " + JsonString(text::NameFromCaption(button.caption));
    out += ", \"opens\": " +
           (button.quits ? std::string("null") : JsonString(registry.Description(button.opens).name));
    out += ", \"place\": {\"left\": " + std::to_string(place.left) +
           ", \"top\": " + std::to_string(place.top) +
           ", \"width\": " + std::to_string(place.width) +
           ", \"height\": " + std::to_string(place.height) + "}}";
  }
  out += "\n  ]\n}\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-facts OUT.json\n");
    return 2;
  }
  // Only the descriptions are read: no window is built, and no service is ever used.
  app::WindowRegistry registry({ui::SystemMessageBox(), ui::SystemClipboard(), {}});
  const std::string out = Facts(registry);

  if (!tools::WriteWholeFile(argv[1], out)) {
    std::fprintf(stderr, "window-facts: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
