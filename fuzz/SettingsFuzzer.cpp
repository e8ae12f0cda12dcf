// The settings file on any content. ParseSettingsText either loads the four fields or
// gives all five defaults; a loaded record holds what the Settings window relies on
// (DecimalPlaces 0 to 10, flags 0 or 1) and leaves PlaceMark alone; the same content
// read through LoadDisplaySettings from a real file gives the same record; and a loaded
// record written back by SettingsFileText reads back unchanged.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzCheck.h"
#include "settings/DisplaySettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLine.h"

namespace {

using fuzzing::Fail;
using fuzzing::Quoted;
using settings::DisplaySettings;

bool Same(const DisplaySettings& a, const DisplaySettings& b) {
  return a.Pattern == b.Pattern && a.PlaceMark == b.PlaceMark &&
         a.DecimalPlaces == b.DecimalPlaces && a.ScientificFlag == b.ScientificFlag &&
         a.TrailingZeroesFlag == b.TrailingZeroesFlag;
}

std::string Describe(const DisplaySettings& s) {
  return "{Pattern " + Quoted(s.Pattern) + ", PlaceMark " + Quoted(s.PlaceMark) +
         ", DecimalPlaces " + std::to_string(s.DecimalPlaces) + ", ScientificFlag " +
         std::to_string(s.ScientificFlag) + ", TrailingZeroesFlag " +
         std::to_string(s.TrailingZeroesFlag) + "}";
}

// What the record holds before the load: nothing a load could produce by accident.
DisplaySettings Before() {
  DisplaySettings s;
  s.Pattern = "before";
  s.PlaceMark = "#";
  s.DecimalPlaces = 77;
  s.ScientificFlag = 7;
  s.TrailingZeroesFlag = 7;
  return s;
}

// One file per fuzzing process, on a memory file system where there is one.
const std::filesystem::path& ScratchFile() {
  static const std::filesystem::path file = [] {
    std::error_code error;
    std::filesystem::path directory("/dev/shm");
    if (!std::filesystem::is_directory(directory, error))
      directory = std::filesystem::temp_directory_path();
    return directory / ("quantora-fuzz-settings-" + std::to_string(::getpid()) + ".qu");
  }();
  return file;
}

struct RemoveScratch {
  ~RemoveScratch() {
    std::error_code ignored;
    std::filesystem::remove(ScratchFile(), ignored);
  }
} removeScratch;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);

  DisplaySettings parsed = Before();
  const bool loaded = settings::ParseSettingsText(content, parsed);
  const auto broken = [&](std::string_view what) {
    Fail(what, "content " + Quoted(content) + "\nloaded " + (loaded ? "yes" : "no") +
                   "\nrecord " + Describe(parsed));
  };
  if (!loaded) {
    if (!Same(parsed, DisplaySettings{})) broken("a failed load gives all five defaults");
  } else {
    if (parsed.DecimalPlaces < 0 || parsed.DecimalPlaces > 10) broken("DecimalPlaces 0 to 10");
    if (parsed.ScientificFlag != 0 && parsed.ScientificFlag != 1) broken("ScientificFlag 0 or 1");
    if (parsed.TrailingZeroesFlag != 0 && parsed.TrailingZeroesFlag != 1)
      broken("TrailingZeroesFlag 0 or 1");
    if (parsed.PlaceMark != "#") broken("a load leaves PlaceMark alone");

    // A quote inside an unquoted pattern cannot be written back, and the program never
    // writes a loaded pattern unchanged: Save Settings rebuilds it first.
    if (parsed.Pattern.find('"') == std::string::npos) {
      DisplaySettings again = Before();
      const std::string written = settings::SettingsFileText(parsed);
      if (!settings::ParseSettingsText(written, again) || !Same(again, parsed)) {
        Fail("a loaded record written back reads back unchanged",
             "content " + Quoted(content) + "\nrecord  " + Describe(parsed) + "\nwritten " +
                 Quoted(written) + "\nagain   " + Describe(again));
      }
    }
  }

  {
    std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  DisplaySettings fromFile = Before();
  settings::LoadDisplaySettings(fromFile, ScratchFile());
  if (!Same(fromFile, parsed)) {
    Fail("LoadDisplaySettings reads a file as ParseSettingsText reads its content",
         "content " + Quoted(content) + "\ntext " + Describe(parsed) + "\nfile " +
             Describe(fromFile));
  }
  return 0;
}
