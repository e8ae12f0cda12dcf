#include "settings/SettingsFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "settings/SettingsFileSystem.h"
#include "settings/SettingsLine.h"

namespace settings {

namespace {

// The four fields come first, so reading further is pointless; the cap still lets a
// pattern of a few megabytes in quotes load. A longer one counts as unterminated.
constexpr std::size_t kMaxSettingsBytes = 4 * 1024 * 1024;

std::string ErrorText(int error) { return std::generic_category().message(error); }

SaveResult Failed(SaveResult result, std::string error) {
  result.ok = false;
  result.error = std::move(error);
  return result;
}

}  // namespace

void LoadDisplaySettings(DisplaySettings& settings, const std::filesystem::path& file) {
  std::string content;
  if (!ReadRegularFile(file, kMaxSettingsBytes, content)) {
    settings = DisplaySettings{};
    return;
  }
  ParseSettingsText(content, settings);
}

SaveResult SaveDisplaySettings(const DisplaySettings& settings,
                               const std::filesystem::path& file) {
  SaveResult result;
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
  result.file = (absolute.empty() ? file : absolute).string();

  SaveTarget target;
  if (const int error = ResolveTarget(file, target)) return Failed(result, ErrorText(error));
  if (target.exists) {
    if (S_ISDIR(target.info.st_mode)) return Failed(result, ErrorText(EISDIR));
    // A FIFO, a device or a socket is not the user's settings file; through a link it
    // may be /dev/null, which a replace would destroy for the whole system.
    if (!S_ISREG(target.info.st_mode)) return Failed(result, "Not a regular file");
    if (const int error = CheckWritable(target)) return Failed(result, ErrorText(error));
  }
  RemoveLeftovers(target.path);

  const std::string text = SettingsFileText(settings);
  TemporaryFile temporary;
  if (const int error = CreateTemporary(target, temporary)) {
    // A directory that takes no new file: the file itself is rewritten, as the user may.
    if (target.exists && (error == EACCES || error == EPERM)) {
      if (const int inPlace = RewriteInPlace(target.path, text))
        return Failed(result, ErrorText(inPlace));
      return result;
    }
    return Failed(result, ErrorText(error));
  }
  if (const int error = ReplaceWithTemporary(target, temporary, text))
    return Failed(result, ErrorText(error));
  return result;
}

std::string SaveFailureText(const SaveResult& result) {
  return "The settings could not be saved to " + result.file + ": " + result.error;
}

}  // namespace settings
