// Build-time tool: writes what the end-to-end suite knows of the program's windows, as
// JSON, from the windows' own descriptions, so that the suite spells no caption itself.
// Each window by its object name: its caption, the name a screen reader finds it by, its
// frame in twips, its kind and whether it has a control box; and the program's version.
//
// Usage: window-facts OUT.json

#include <cstdio>
#include <string>
#include <string_view>

#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"
#include "text/Json.h"

namespace {

// Only the descriptions are read: no window is built, so neither is ever used.
class NoMessageBox final : public ui::MessageBox {
 public:
  void Show(std::string_view, ui::MessageStyle, std::string_view) override {}
};
class NoClipboard final : public ui::Clipboard {
 public:
  void SetText(std::string_view) override {}
  std::string Text() const override { return {}; }
};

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
  out += "\n  }\n}\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-facts OUT.json\n");
    return 2;
  }
  NoMessageBox messages;
  NoClipboard clipboard;
  app::WindowRegistry registry({messages, clipboard, {}});
  const std::string out = Facts(registry);

  std::FILE* file = std::fopen(argv[1], "wb");
  bool written = file != nullptr && std::fwrite(out.data(), 1, out.size(), file) == out.size();
  if (file != nullptr && std::fclose(file) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "window-facts: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
