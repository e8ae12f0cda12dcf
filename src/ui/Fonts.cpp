#include "ui/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QHashFunctions>
#include <algorithm>

#include "ui/internal/Remembered.h"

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
    {faces::kTimesNewRoman, faces::kLiberationSerif, false, false},
    {faces::kArial, faces::kLiberationSans, false, false},
    {faces::kMsSansSerif, faces::kLiberationSans, false, false},
    {faces::kSystem, faces::kLiberationSans, false, false},
    {faces::kCopperplateGothicBold, faces::kDejaVuSerif, true, true},
    {faces::kArialRoundedMtBold, faces::kDejaVuSans, false, true},
    {faces::kSymbol, faces::kDejaVuSans, false, false},
};

// The toolkit's default dialog font, as the windows were drawn with it.
constexpr double kDialogPoints = 8.25;
constexpr const char* kDialogFace = faces::kLiberationSans;

}  // namespace

bool IsSymbolFont(const FontSpec& wanted) { return wanted.family == faces::kSymbol; }

namespace {

QFont BuildFont(const FontSpec& wanted) {
  QStringList families;
  bool smallCaps = false;
  bool bold = wanted.bold;
  if (wanted.family.empty()) {
    families << QString::fromLatin1(kDialogFace);
  } else {
    families << QString::fromStdString(wanted.family);
    for (const Fallback& f : kFallbacks) {
      if (wanted.family == f.name) {
        families << QString::fromLatin1(f.standIn);
        smallCaps = smallCaps || f.smallCaps;
        bold = bold || f.forceBold;
      }
    }
  }
  families << QString::fromLatin1(faces::kDejaVuSans);
  // The first of them the system has is the font's one family. The toolkit asks the
  // font configuration for substitutes of a face it cannot find, and at once for one
  // that has further families behind it: a sort of every installed font each time,
  // which held up the first paint by milliseconds. A glyph the face lacks still comes
  // from the configuration's fallbacks, when it is drawn. With none of them installed
  // the list stays whole, and the font configuration chooses.
  static const QStringList installed = QFontDatabase::families();
  const auto shown = std::find_if(families.cbegin(), families.cend(), [](const QString& family) {
    return installed.contains(family, Qt::CaseInsensitive);
  });
  if (shown != families.cend()) families = QStringList{*shown};
  // Built from nothing rather than from the application's font, and every property then
  // counts as set: nothing of a theme's general font (family, size, weight, stretch,
  // spacing) shows through, now or when the theme changes it later.
  QFont font(families);
  font.setPointSizeF(wanted.points > 0 ? wanted.points : kDialogPoints);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(wanted.italic);
  font.setCapitalization(smallCaps ? QFont::SmallCaps : QFont::MixedCase);
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

}  // namespace

size_t qHash(const FontSpec& font, size_t seed) {
  return qHashMulti(seed, QByteArrayView(font.family.data(), static_cast<qsizetype>(font.family.size())),
                    font.points, font.bold, font.italic);
}

QFont MakeFont(const FontSpec& wanted) {
  // The windows use a handful of fonts, each for many controls and at every opening; 64
  // is more than all of them. Never destroyed: fonts must not outlive the application's
  // font cache at exit.
  static auto& made = *new Remembered<QFont, FontSpec, 64>;
  return made.Get(wanted, [&wanted] { return BuildFont(wanted); });
}

QFont DefaultDialogFont() { return MakeFont({}); }

void ApplyApplicationFont() {
  QFont font(QString::fromLatin1(kDialogFace));
  font.setPointSizeF(kDialogPoints);
  QApplication::setFont(font);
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
