#pragma once
// Desktops other than Qt's own look, for the tests of what a window leaves to the desktop:
// qt6ct's "darker" colour scheme with a 14 pt general font, set on the application the way
// a platform theme sets them; and the contrast by which one colour stands out from another.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <algorithm>
#include <cmath>

#include "ui/Fonts.h"

namespace testing_support {

// qt6ct's "darker" colour scheme, its colours in the order of QPalette's roles.
inline QPalette DarkerScheme() {
  const char* colours[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947",
                           "#ffffff", "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0",
                           "#12608a", "#f9f9f9", "#0986d3", "#a70b06", "#5c5b5a", "#ffffff",
                           "#3f3f36", "#ffffff", "#80ffffff"};
  QPalette palette;
  for (int role = 0; role < QPalette::NColorRoles; ++role)
    palette.setColor(static_cast<QPalette::ColorRole>(role),
                     QColor(QString::fromLatin1(colours[role])));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  return palette;
}

inline QFont LargeGeneralFont() { return QFont(QString::fromLatin1(ui::faces::kDejaVuSans), 14); }

// The application's palette and font as a platform theme leaves them, for the test's span.
class DesktopTheme {
 public:
  DesktopTheme(const QPalette& palette, const QFont& font)
      : m_palette(QApplication::palette()), m_font(QApplication::font()) {
    QApplication::setPalette(palette);
    QApplication::setFont(font);
  }
  ~DesktopTheme() {
    QApplication::setPalette(m_palette);
    QApplication::setFont(m_font);
  }

 private:
  QPalette m_palette;
  QFont m_font;
};

inline double Luminance(QRgb rgb) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
         0.0722 * channel(qBlue(rgb));
}

// The contrast ratio of two colours, 1 to 21, from their relative luminance (WCAG).
inline double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace testing_support
