#pragma once
// Fonts by the names the windows give them. Where a named face is not installed the
// nearest installed one stands in: Times New Roman and Arial by their metric twins,
// MS Sans Serif and System by a plain sans, Copperplate Gothic Bold by a bold face in
// small capitals, Arial Rounded MT Bold by a bold sans.

#include <QFont>
#include <QString>

#include "ui/Form.h"

namespace ui {

QFont MakeFont(const FontSpec& wanted);

// A caption set in the Symbol font stands for Greek letters ("p" is pi); returns the
// text to show with an ordinary font.
QString SymbolFontText(std::string_view text);

bool IsSymbolFont(const FontSpec& wanted);

}  // namespace ui
