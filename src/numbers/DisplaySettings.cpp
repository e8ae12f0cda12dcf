#include "numbers/DisplaySettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace numbers {

namespace {

// The four fields come first, so reading further is pointless; the cap still lets a
// pattern of a few megabytes in quotes load. A longer one counts as unterminated.
constexpr std::size_t kMaxSettingsBytes = 4 * 1024 * 1024;

void ApplyDefaults(DisplaySettings& settings) { settings = DisplaySettings{}; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The fields of a settings line are read one after the other from `pos` on. A field ends
// at a comma or a line end (CR, LF or CR LF), which is consumed with it.

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

void SkipToFieldEnd(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
}

// Consumes the comma or line end that ends a field; false at the end of the content or
// at any other character.
bool EndField(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return false;
  const char c = text[pos];
  if (c == ',' || c == '\n') {
    ++pos;
    return true;
  }
  if (c == '\r') {
    ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    return true;
  }
  return false;
}

// Field 1. Quoted, it runs to the next double quote, across line ends too, and what
// follows the closing quote up to the field's end is ignored. Unquoted, it runs to the
// field's end, trailing blanks dropped. False when the content ends first.
bool ReadTextField(std::string_view text, std::size_t& pos, std::string& out) {
  SkipBlanks(text, pos);
  if (pos >= text.size()) return false;
  if (text[pos] == '"') {
    const auto close = text.find('"', pos + 1);
    if (close == std::string_view::npos) return false;
    out.assign(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
    SkipToFieldEnd(text, pos);
    return EndField(text, pos);
  }
  const std::size_t start = pos;
  SkipToFieldEnd(text, pos);
  std::size_t end = pos;
  while (end > start && IsBlank(text[end - 1])) --end;
  out.assign(text.substr(start, end - start));
  return EndField(text, pos);
}

// Fields 2 to 4: plain decimal digits between optional blanks, as the program writes
// them; anything else (a sign, a point, an empty field) is refused. `mayEndContent`
// lets the content end right after the digits.
bool ReadWholeNumberField(std::string_view text, std::size_t& pos, bool mayEndContent,
                          int& out) {
  SkipBlanks(text, pos);
  const std::size_t start = pos;
  int value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    if (value < 1'000'000) value = value * 10 + (text[pos] - '0');  // saturates
  }
  if (pos == start) return false;
  SkipBlanks(text, pos);
  if (pos >= text.size() ? !mayEndContent : !EndField(text, pos)) return false;
  out = value;
  return true;
}

// `complete` is false when the content was cut off: the last field then needs its end
// within the content, since more of its digits might follow.
bool ParseSettings(std::string_view content, bool complete, DisplaySettings& settings) {
  std::size_t pos = 0;
  std::string pattern;
  int decimalPlaces = 0;
  int scientificFlag = 0;
  int trailingZeroesFlag = 0;
  const bool ok = ReadTextField(content, pos, pattern) &&
                  ReadWholeNumberField(content, pos, false, decimalPlaces) &&
                  ReadWholeNumberField(content, pos, false, scientificFlag) &&
                  ReadWholeNumberField(content, pos, complete, trailingZeroesFlag) &&
                  decimalPlaces <= kMaxDecimalPlaces && scientificFlag <= 1 && trailingZeroesFlag <= 1;
  if (!ok) {
    ApplyDefaults(settings);
    return false;
  }
  settings.Pattern = std::move(pattern);
  settings.DecimalPlaces = decimalPlaces;
  settings.ScientificFlag = scientificFlag;
  settings.TrailingZeroesFlag = trailingZeroesFlag;
  return true;
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

// Writes all of `data`, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::filesystem::path Directory(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// A new, empty file beside the target, with a name no other file has. Returns the
// descriptor, or -1 with errno set.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  static std::atomic<unsigned> counter{0};
  const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(".");
    name += target.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(clock);
    name += '-';
    name += std::to_string(counter++);
    temporary = Directory(target) / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

void BuildDisplayPattern(DisplaySettings& settings, bool scientificChecked,
                         bool trailingZeroesChecked) {
  // The scroll bar keeps DecimalPlaces within its range; a value beyond counts as the
  // nearest end rather than growing the pattern without bound.
  const int places = std::clamp(settings.DecimalPlaces, 0, kMaxDecimalPlaces);
  std::string pattern("0.0");
  const std::string placeMark(trailingZeroesChecked ? "0" : "#");
  if (places > 1) {
    for (int i = 1; i < places; ++i) pattern += placeMark;
  } else if (places == 0) {
    pattern.resize(1);  // "0"
  }
  if (scientificChecked) pattern += "E-";
  settings.PlaceMark = placeMark;
  settings.Pattern = std::move(pattern);
}

bool ParseSettingsText(std::string_view content, DisplaySettings& settings) {
  return ParseSettings(content, true, settings);
}

void LoadDisplaySettings(DisplaySettings& settings, const std::filesystem::path& file) {
  // Only a regular file is opened: a FIFO or a device by that name would block or
  // stream forever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    ApplyDefaults(settings);
    return;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ApplyDefaults(settings);
    return;
  }
  std::string content;
  char chunk[64 * 1024];
  while (content.size() <= kMaxSettingsBytes && in.read(chunk, sizeof chunk).gcount() > 0) {
    content.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    ApplyDefaults(settings);
    return;
  }
  const bool complete = content.size() <= kMaxSettingsBytes;
  if (!complete) content.resize(kMaxSettingsBytes);
  ParseSettings(content, complete, settings);
}

std::string SettingsFileText(const DisplaySettings& settings) {
  std::string text;
  text.reserve(settings.Pattern.size() + 16);
  text += '"';
  text += settings.Pattern;
  text += "\",";
  text += std::to_string(settings.DecimalPlaces);
  text += ',';
  text += std::to_string(settings.ScientificFlag);
  text += ',';
  text += std::to_string(settings.TrailingZeroesFlag);
  text += "\r\n";
  return text;
}

SaveResult SaveDisplaySettings(const DisplaySettings& settings,
                               const std::filesystem::path& file) {
  std::error_code status;
  if (std::filesystem::is_directory(file, status)) {
    return {false, file.filename().string() + " is a directory"};
  }

  std::filesystem::path temporary;
  const int fd = CreateTemporary(file, temporary);
  if (fd < 0) return {false, ErrorText(errno)};

  const auto fail = [&temporary](int error) {
    ::unlink(temporary.c_str());
    return SaveResult{false, ErrorText(error)};
  };
  if (!WriteAll(fd, SettingsFileText(settings)) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) return fail(errno);
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    if (error == EISDIR) {  // made a directory since the check above
      ::unlink(temporary.c_str());
      return {false, file.filename().string() + " is a directory"};
    }
    return fail(error);
  }
  // Makes the rename itself durable; the file is in place either way.
  const int directory = ::open(Directory(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return {};
}

}  // namespace numbers
