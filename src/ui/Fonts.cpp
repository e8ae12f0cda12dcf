#include "ui/Fonts.h"

#include <QStringList>

namespace ui {
namespace {

struct Fallback {
  const char* name;
  const char* standIn;
  bool smallCaps;
  bool forceBold;
};

// The named face is tried first, so a system that has it shows it.
constexpr Fallback kFallbacks[] = {
    {"Times New Roman", "Liberation Serif", false, false},
    {"Arial", "Liberation Sans", false, false},
    {"MS Sans Serif", "Liberation Sans", false, false},
    {"System", "Liberation Sans", false, false},
    {"Copperplate Gothic Bold", "DejaVu Serif", true, true},
    {"Arial Rounded MT Bold", "DejaVu Sans", false, true},
    {"Symbol", "DejaVu Sans", false, false},
};

}  // namespace

bool IsSymbolFont(const FontSpec& wanted) { return wanted.family == "Symbol"; }

QFont MakeFont(const FontSpec& wanted) {
  QFont font;  // the application's default
  if (!wanted.family.empty()) {
    QStringList families{QString::fromStdString(wanted.family)};
    for (const Fallback& f : kFallbacks) {
      if (wanted.family == f.name) {
        families << QString::fromLatin1(f.standIn);
        if (f.smallCaps) font.setCapitalization(QFont::SmallCaps);
        if (f.forceBold) font.setBold(true);
      }
    }
    families << QStringLiteral("DejaVu Sans");
    font.setFamilies(families);
  }
  if (wanted.points > 0) font.setPointSizeF(wanted.points);
  if (wanted.bold) font.setBold(true);
  if (wanted.italic) font.setItalic(true);
  return font;
}

QString SymbolFontText(std::string_view text) {
  // The letters of the symbol character set that stand for Greek ones.
  static const char kLatin[] = "abgdezhqiklmnxoprstufcyw";
  static const char16_t kGreek[] = u"αβγδεζηθικλμνξοπρστυφχψω";
  QString out;
  for (char ch : text) {
    bool upper = ch >= 'A' && ch <= 'Z';
    char lower = upper ? static_cast<char>(ch - 'A' + 'a') : ch;
    const char* at = lower ? std::char_traits<char>::find(kLatin, sizeof kLatin - 1, lower) : nullptr;
    if (at) {
      QChar greek(kGreek[at - kLatin]);
      out += upper ? greek.toUpper() : greek;
    } else {
      out += QChar::fromLatin1(ch);
    }
  }
  return out;
}

}  // namespace ui
