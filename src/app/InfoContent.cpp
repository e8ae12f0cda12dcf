#include "app/InfoContent.h"

#include <string_view>

#include "app/StonePicture.h"
#include "converters/SIPrefixes.h"
#include "quantora/ProgramFacts.h"

namespace app {
namespace {

const ui::FontSpec kLogoFont{ui::faces::kArialRoundedMtBold, 48, true};
constexpr size_t kLettersOnStone = 1;

}  // namespace

void AddProductLabels(ui::Form& form, const ProductLabelPlaces& places) {
  form.SetBackgroundPicture(StonePicture());
  // The opening letter keeps to the right of its square, so that it stands as close to
  // the rest of the name as the square allows.
  const std::string onStone = "<p align=\"right\">" +
                              std::string(quantora::kName.substr(0, kLettersOnStone)) + "</p>";
  // The name is set in two labels but read as one word: the first says it all, and the
  // second is not met on its own.
  form.AddLabel("Label1", onStone, places.logoSquare,
                {.font = kLogoFont,
                 .foreground = ui::kWhite,
                 .wordWrap = true,
                 .richText = true,
                 .accessibleDescription = "Quantora logo",
                 .accessibleName = std::string(quantora::kName)});
  form.AddLabel("Label2", quantora::kName.substr(kLettersOnStone), places.logoRest,
                {.font = kLogoFont, .wordWrap = false, .readByAnother = true});
  // The version and the byline are read together, by the version's label: a screen
  // reader reading a window's texts as a dialog's leaves out a text of two words.
  const std::string version = "Version " + std::string(quantora::kVersion);
  const std::string byline = "by the Quantora developers";
  // Set field by field: GCC 12 takes the strings of a designated-initialised style here
  // for uninitialised (-Wmaybe-uninitialized).
  ui::LabelStyle versionStyle;
  versionStyle.font = {ui::faces::kTimesNewRoman, 12};
  versionStyle.accessibleName = version + ", " + byline;
  form.AddLabel("Label3", version, places.version, versionStyle);
  ui::LabelStyle bylineStyle;
  bylineStyle.font = {ui::faces::kTimesNewRoman, 13.2, false, true};
  bylineStyle.readByAnother = true;
  form.AddLabel("Label4", byline, places.byline, bylineStyle);
}

const std::string& HelpTextHtml() {
  // Paragraphs are set close together so that the whole text fits its area.
  static const std::string html = R"(<html><body>
<p style="margin-top:0px; margin-bottom:0px">To convert units,</p>
<ul style="margin-top:0px; margin-bottom:6px; -qt-list-indent:1">
<li>Choose the appropriate category from the main menu</li>
<li>Type in the box of the unit you want to convert from</li>
<li>Press the Enter key after inputting a number</li>
</ul>
<p style="margin-top:0px; margin-bottom:6px">The computer will fill in the remaining boxes with the equivalent of the value you entered. Pressing the Clear button will clear all text boxes. You may also clear a box manually, of course.</p>
<p style="margin-top:0px; margin-bottom:6px">To select how many decimal places you want in your answers, choose the Settings option from the main menu. This option will also allow you to decide whether or not you want trailing zeroes or scientific notation.</p>
<p style="margin-top:0px; margin-bottom:6px">A calculator is included in the Quantora program. The results obtained using the calculator can be easily transferred to unit conversion by cutting and pasting. Simply press the copy button in the lower right-hand corner of the calculator and then paste this value by typing Ctrl-V in a text box or by pressing the right mouse button in a text box and selecting paste.</p>
<p style="margin-top:0px; margin-bottom:0px">If entering a value requiring the use of scientific notation, e.g. 2 x 10<sup>12</sup> , use the "E" notation. For example, 2 x 10<sup>12</sup> would be entered as 2E12.</p>
</body></html>)";
  return html;
}

const std::string& PrefixTableHtml() {
  static const std::string html = [] {
    std::string out =
        "<html><body>"
        "<p align=\"center\" style=\"margin-top:0px; margin-bottom:8px\">"
        "<b>Prefixes and Their Symbols in the SI System</b></p>"
        "<table align=\"center\" cellspacing=\"0\" cellpadding=\"1\">";
    for (const converters::SIPrefix& row : converters::kSIPrefixTable) {
      out += "<tr><td style=\"padding-right:26px\">10";
      if (row.power != 1) {  // ten itself has no exponent
        out += "<sup>";
        if (row.power < 0) out += "&minus;";
        out += std::to_string(row.power < 0 ? -row.power : row.power);
        out += "</sup>";
      }
      out += "</td><td style=\"padding-right:26px\">";
      out += row.name;
      out += "</td><td>";
      out += row.symbol;
      out += "</td></tr>";
    }
    out += "</table></body></html>";
    return out;
  }();
  return html;
}

}  // namespace app
