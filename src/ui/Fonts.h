#pragma once
// Fonts by the names the windows give them. Where a named face is not installed the
// nearest installed one stands in: Times New Roman and Arial by their metric twins,
// MS Sans Serif and System by a plain sans, Copperplate Gothic Bold by a bold face in
// small capitals, Arial Rounded MT Bold by a bold sans.
//
// Every font made here sets each of its properties: a control keeps it whatever general
// font a desktop or platform theme gives the application. Sizes are in points, so they
// still follow the screen's dots per inch and scale factor as the window places do.

#include <QFont>
#include <QString>

#include "ui/Form.h"

namespace ui {

// The installed faces that stand in for the named ones (ui/Form.h), and the last resort.
namespace faces {
inline constexpr char kLiberationSerif[] = "Liberation Serif";
inline constexpr char kLiberationSans[] = "Liberation Sans";
inline constexpr char kDejaVuSerif[] = "DejaVu Serif";
inline constexpr char kDejaVuSans[] = "DejaVu Sans";
}  // namespace faces

// A FontSpec without a family is the toolkit's default dialog font, which the program
// sets in its own stand-in face and size.
QFont MakeFont(const FontSpec& wanted);

// The stand-in for the toolkit's default dialog font: 8.25 pt Liberation Sans.
QFont DefaultDialogFont();

// Makes that face and size the application's font, for what no window sets itself.
// Call once, after the application object exists.
void ApplyApplicationFont();

// A caption set in the Symbol font stands for Greek letters ("p" is pi); returns the
// text to show with an ordinary font.
QString SymbolFontText(std::string_view text);

bool IsSymbolFont(const FontSpec& wanted);

}  // namespace ui
