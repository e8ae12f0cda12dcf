// The settings file on any content. ParseSettingsText either loads the four fields or
// gives the default record; a loaded record holds what the Settings window relies on
// (DecimalPlaces 0 to 10); the same content read through LoadDisplaySettings from a real
// file gives the same record; and a loaded record written back by SettingsFileText reads
// back unchanged.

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

std::string Describe(const DisplaySettings& s) {
  return "{Pattern " + Quoted(s.Pattern) + ", DecimalPlaces " +
         std::to_string(s.DecimalPlaces) + ", ScientificFlag " +
         std::to_string(s.ScientificFlag) + ", TrailingZeroesFlag " +
         std::to_string(s.TrailingZeroesFlag) + "}";
}

// What the record holds before the load: nothing a load could produce by accident, and
// flags the other way round from the defaults.
DisplaySettings Before() {
  DisplaySettings s;
  s.Pattern = "before";
  s.DecimalPlaces = 77;
  s.ScientificFlag = !DisplaySettings{}.ScientificFlag;
  s.TrailingZeroesFlag = !DisplaySettings{}.TrailingZeroesFlag;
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
    if (parsed != DisplaySettings{}) broken("a failed load gives the default record");
  } else {
    if (parsed.DecimalPlaces < 0 || parsed.DecimalPlaces > 10) broken("DecimalPlaces 0 to 10");

    // A quote inside an unquoted pattern cannot be written back, and the program never
    // writes a loaded pattern unchanged: Save Settings rebuilds it first.
    if (parsed.Pattern.find('"') == std::string::npos) {
      DisplaySettings again = Before();
      const std::string written = settings::SettingsFileText(parsed);
      if (!settings::ParseSettingsText(written, again) || again != parsed) {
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
  if (fromFile != parsed) {
    Fail("LoadDisplaySettings reads a file as ParseSettingsText reads its content",
         "content " + Quoted(content) + "\ntext " + Describe(parsed) + "\nfile " +
             Describe(fromFile));
  }
  return 0;
}
