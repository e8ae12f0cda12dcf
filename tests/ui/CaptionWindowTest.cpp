// How captions show and what a screen reader calls their controls: push buttons wrap at
// their blanks to the button's width, "&&" shows one "&" and no caption makes an access
// key; accessible names follow the caption, on one line.

#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/TestDoubles.h"
#include "ui/Form.h"
#include "ui/internal/CaptionFit.h"

namespace {

// A shown window with one button, Command1, of the caption given.
std::unique_ptr<ui::Form> WindowWithButton(const char* caption,
                                           geometry::TwipsRect place = {120, 120, 4000, 1200}) {
  auto form = std::make_unique<ui::Form>(
      ui::FormDescription{.name = "Form1", .caption = "Captions", .frame = {0, 0, 6000, 3000}});
  form->AddButton("Command1", caption, place);
  form->Show();
  return form;
}

QPushButton* ButtonOf(ui::Form& form) {
  return testing_support::Find<QPushButton>(form, "Command1");
}

// Resizes the button so that the text `fits`, and no wider line, fits within its margins.
void RoomFor(QPushButton* button, const QString& fits) {
  constexpr int kMargins = 6;  // what the button keeps clear on either side, together
  button->resize(QFontMetrics(button->font()).horizontalAdvance(fits) + kMargins,
                 button->height());
}

TEST(ButtonCaption, WrapsAtBlanksToItsWidthAndShowsAmpersandsLiterally) {
  struct Case {
    const char* name;
    const char* caption;
    const char* room;   // the widest line that fits the button
    const char* shown;  // the button's text: lines joined by "\n", an ampersand as "&&"
  };
  const Case cases[] = {
      {"a caption that fits stays on one line", "Length", "Length", "Length"},
      {"a run of blanks within a line shows as one", "SI  Prefixes", "SI  Prefixes",
       "SI Prefixes"},
      {"the word that does not fit goes to the next line", "Units of Power", "Units of",
       "Units of\nPower"},
      {"every word on its own line in a narrow button", "one two six", "one", "one\ntwo\nsix"},
      {"a word wider than the button is never broken", "Temperature", "Temp", "Temperature"},
      {"blanks at either end are dropped", "  Save Settings  ", "Save Settings",
       "Save Settings"},
      {"a run of blanks counts at its full width", "a          b", "a  b", "a\nb"},
      {"a doubled ampersand shows one", "Black && White", "Black & White", "Black && White"},
      {"a lone ampersand shows as one too", "&Quit", "&Quit", "&&Quit"},
      {"a trailing ampersand shows as one", "Cut &", "Cut &", "Cut &&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto form = WindowWithButton(c.caption);
    QPushButton* button = ButtonOf(*form);
    ASSERT_NE(button, nullptr);
    RoomFor(button, QString::fromUtf8(c.room));
    EXPECT_EQ(button->text().toStdString(), c.shown);
    // Alt and a letter must not press a button: no caption has an access key.
    EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty());
  }
}

// The main menu's Energy and Power button, at its size in the program's own font: its
// blanks put «& Power», with one blank, under «Energy».
TEST(ButtonCaption, TheMainMenusEnergyAndPowerShowsEnergyOverAmpersandPower) {
  const auto form = WindowWithButton("       Energy           &&  Power", {1692, 2424, 1170, 495});
  EXPECT_EQ(ButtonOf(*form)->text().toStdString(), "Energy\n&& Power");
}

TEST(ButtonCaption, RewrapsWhenItsWidthOrFontChanges) {
  const auto form = WindowWithButton("Units of Power");
  QPushButton* button = ButtonOf(*form);
  RoomFor(button, QStringLiteral("Units of Power"));
  EXPECT_EQ(button->text().toStdString(), "Units of Power");
  RoomFor(button, QStringLiteral("Units"));
  EXPECT_EQ(button->text().toStdString(), "Units\nof\nPower");
  RoomFor(button, QStringLiteral("Units of Power"));
  EXPECT_EQ(button->text().toStdString(), "Units of Power");

  QFont larger = button->font();
  larger.setPointSizeF(larger.pointSizeF() * 2);
  button->setFont(larger);
  EXPECT_NE(button->text().toStdString(), "Units of Power");
  EXPECT_NE(button->text().indexOf(u'\n'), -1);
}

// A caption beside a box keeps its own size while its text fits the room before the box,
// to the last pixel, aligned to either side; a pixel less and it is set smaller.
TEST(CaptionBesideABox, KeepsItsSizeWhileItsTextFitsToTheLastPixel) {
  const QString caption = QStringLiteral("Nautical Miles:");
  for (const Qt::Alignment side : {Qt::AlignLeft, Qt::AlignRight}) {
    SCOPED_TRACE(side == Qt::AlignLeft ? "aligned left" : "aligned right");
    for (const int less : {0, 1}) {
      QWidget window;
      auto* label = new QLabel(caption, &window);
      label->setAlignment(side | Qt::AlignVCenter);
      const QFont own = label->font();
      const int needed = QFontMetrics(own)
                             .boundingRect(QRect(0, 0, 10000, 100), Qt::TextSingleLine, caption)
                             .width();
      label->setGeometry(10, 10, needed + 40, 30);
      ui::FitCaptionBefore(*label, 10 + needed - less + ui::kCaptionGap);
      EXPECT_EQ(label->width(), needed - less) << "the label ends before the box";
      if (less == 0) {
        EXPECT_EQ(label->font().pointSizeF(), own.pointSizeF()) << "exactly as wide as its room";
      } else {
        EXPECT_LT(label->font().pointSizeF(), own.pointSizeF()) << "a pixel too wide";
      }
    }
  }
}

// The name the widget is given to pass on to a screen reader.
std::string NameProperty(QWidget* widget) { return widget->accessibleName().toStdString(); }

// The rule itself is text::NameFromCaption's (tests/text/CaptionsTest.cpp).
TEST(ControlNames, AreWhatTheirCaptionsNameThemOnOneLine) {
  ui::Form form({.name = "Form1", .caption = "Names", .frame = {0, 0, 6000, 3000}});
  form.AddButton("Command13", "       Energy           &&  Power", {120, 120, 1170, 495});
  form.AddCheckBox("Check1", " Use Scientific Notation", {120, 900, 3000, 300}, ui::kTeal);
  form.AddTextBox("c(5)", "Nautical Miles", {120, 1500, 2000, 360}, {});
  EXPECT_EQ(NameProperty(testing_support::Find(form, "Command13")), "Energy & Power");
  EXPECT_EQ(NameProperty(testing_support::Find(form, "Check1")), "Use Scientific Notation");
  EXPECT_EQ(NameProperty(testing_support::Find(form, "c(5)")), "Nautical Miles");
}

}  // namespace
