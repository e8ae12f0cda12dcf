// The start screen and the Info, Help and SI Prefixes windows, built by the real shell and
// driven with real key events.

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/StonePicture.h"
#include "app/WindowRegistry.h"
#include "quantora/ProgramFacts.h"
#include "support/ReadingAids.h"
#include "support/TestDoubles.h"
#include "support/Widgets.h"
#include "ui/Dialogs.h"

namespace {

using app::WindowId;
using testing_support::AccessibleDescription;
using testing_support::AccessibleName;
using testing_support::AccessibleText;

// Opens windows through a WindowRegistry whose message box and clipboard are test doubles and
// whose quit callback only counts, then checks what the widgets hold, tell a screen reader and
// paint. Rich text is parsed back through QTextDocument, so the checks see paragraphs, lists,
// raised runs and table cells rather than markup. Tests that press a key or close a window call
// Settle first and only then ask the registry what is open. The fixture's registry keeps its
// windows open from one step of a test to the next, so a test that needs a clean start builds its
// own.
class InfoWindowsTest : public ::testing::Test {
 protected:
  // The body of a destructor runs before the members go, so events still posted are handled while
  // the registry and the doubles exist.
  ~InfoWindowsTest() override { QCoreApplication::processEvents(); }

  // Null if the registry has no form for `id` even after Open, so callers assert on the result
  // before they use it.
  QWidget* OpenWindow(WindowId id) {
    m_registry.Open(id);
    ui::Form* form = m_registry.FormOf(id);
    return form ? form->Widget() : nullptr;
  }

  // Needed between a key press or close() and a question to the registry: deferred work runs
  // first, then one turn of the event loop for what that work posted.
  static void Settle() {
    testing_support::ProcessDeferred();
    QTest::qWait(0);
  }

  testing_support::TemporaryCurrentDirectory m_directory;  // no settings file to load
  testing_support::RecordingMessageBox m_messages;
  testing_support::MemoryClipboard m_clipboard;
  // Counts calls of the quit callback: 0 is expected while another window stays open, 1 once the
  // last has closed.
  int m_quits = 0;
  // Declared last because it is built from the doubles and its callback writes m_quits; members
  // are destroyed in reverse order, so it goes before the things it uses.
  app::WindowRegistry m_registry{{m_messages, m_clipboard, [this] { ++m_quits; }}};
};

// Looks at direct children only, so a label of the same name inside a nested container is not
// found. Null if there is no such label.
QLabel* FindLabel(QWidget* window, const char* name) {
  return window->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// The text as the label shows it (a label set as plain text shows any markup literally).
QString PlainText(const QLabel* label) {
  // Only an explicit PlainText skips the parse; a label left on automatic detection goes through
  // setHtml as well, which leaves a plain word as it is.
  if (label->textFormat() == Qt::PlainText) return label->text();
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// Empty parts are kept: "a\n" gives {"a", ""} and an empty text gives {""}. A stray blank line
// therefore fails a comparison, and front() and back() are valid on the result for every input.
std::vector<std::string> Lines(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(u'\n')) lines.push_back(line.toStdString());
  return lines;
}
std::vector<std::string> Lines(const std::string& text) {
  return Lines(QString::fromStdString(text));
}

// The text of a paragraph, split into the parts set on the line and those raised above it.
struct Runs {
  // The parts are joined in order with nothing between them, so two raised runs of "12" in one
  // paragraph become "1212".
  std::string normal;
  std::string raised;
};

// A fragment is a stretch of text in one character format, so it belongs wholly to one side: a 10
// with a raised 12 gives normal "10" and raised "12".
Runs RunsOf(const QTextBlock& block) {
  Runs runs;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    // Whatever is not superscript counts as normal, subscript included.
    const bool raised =
        fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript;
    (raised ? runs.raised : runs.normal) += fragment.text().toStdString();
  }
  return runs;
}

// Unlike RunsOf, keeps each raised fragment apart and walks the whole document, so two exponents
// give {"12", "12"} and their number can be checked.
std::vector<std::string> RaisedRuns(const QTextDocument& document) {
  std::vector<std::string> raised;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript)
        raised.push_back(it.fragment().text().toStdString());
  return raised;
}

// Searches only the frames directly below the root, so a table nested in another frame is missed.
// The table belongs to `document` and must not be used after it is gone.
QTextTable* FirstTable(const QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
  return nullptr;
}

// The content of a rich-text area fits the area: the label does not need to be taller,
// and no line is wider than the label.
void ExpectContentFits(const QLabel* label) {
  SCOPED_TRACE(label->objectName().toStdString());
  // heightForWidth gives the height the text needs once it is wrapped at the label's present
  // width; an exact fit passes.
  EXPECT_LE(label->heightForWidth(label->width()), label->height());
  QTextDocument document;
  // The document has to measure as the label does: with another font, or with the margin a
  // QTextDocument has by default, the widths would not be comparable.
  document.setDefaultFont(label->font());
  document.setDocumentMargin(0);
  document.setHtml(label->text());
  // The width must be set before idealWidth is read. The text then wraps, and the ideal width
  // exceeds the label only if something cannot be broken, such as a long word or a table.
  document.setTextWidth(label->width());
  EXPECT_LE(document.idealWidth(), label->width());
}

// --- The help text -----------------------------------------------------------------------

TEST_F(InfoWindowsTest, HelpTextHasItsFiveParagraphsWordForWord) {
  QWidget* help = OpenWindow(WindowId::Help);
  ASSERT_NE(help, nullptr);
  QLabel* text = FindLabel(help, "Image1");
  ASSERT_NE(text, nullptr);

  // ElementsAre fixes number and order as well as wording: the opening line, three steps and four
  // paragraphs. Plain text loses the raising, so 10 to the power 12 reads "1012" here; the next
  // test checks that those digits are raised.
  EXPECT_THAT(
      Lines(PlainText(text)),
      ::testing::ElementsAre(
          "To convert units,", "Choose the appropriate category from the main menu",
          "Type in the box of the unit you want to convert from",
          "Press the Enter key after inputting a number",
          "The computer will fill in the remaining boxes with the equivalent of the value you "
          "entered. Pressing the Clear button will clear all text boxes. You may also clear a "
          "box manually, of course.",
          "To select how many decimal places you want in your answers, choose the Settings "
          "option from the main menu. This option will also allow you to decide whether or "
          "not you want trailing zeroes or scientific notation.",
          "A calculator is included in the Quantora program. The results obtained using the "
          "calculator can be easily transferred to unit conversion by cutting and pasting. "
          "Simply press the copy button in the lower right-hand corner of the calculator and "
          "then paste this value by typing Ctrl-V in a text box or by pressing the right "
          "mouse button in a text box and selecting paste.",
          "If entering a value requiring the use of scientific notation, e.g. 2 x 1012 , use "
          "the \"E\" notation. For example, 2 x 1012 would be entered as 2E12."));
}

TEST_F(InfoWindowsTest, HelpTextBulletsTheStepsAndRaisesBothExponents) {
  QWidget* help = OpenWindow(WindowId::Help);
  ASSERT_NE(help, nullptr);
  QLabel* text = FindLabel(help, "Image1");
  ASSERT_NE(text, nullptr);
  // The text is parsed as HTML below, which matches what the label shows only if the label treats
  // it as rich text too.
  ASSERT_EQ(text->textFormat(), Qt::RichText);
  QTextDocument document;
  document.setHtml(text->text());

  std::vector<QTextBlock> blocks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    blocks.push_back(block);
  // Fatal, because the checks below index up to blocks[7]: 0 is the opening line, 1 to 3 are the
  // steps, 4 to 7 the paragraphs.
  ASSERT_EQ(blocks.size(), 8u);
  EXPECT_EQ(blocks[0].textList(), nullptr) << "the opening line is no bullet";
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // Fatal, because the list is dereferenced below.
    ASSERT_NE(blocks[i].textList(), nullptr);
    // Compares the list objects themselves: three lists of one item each would look much the same
    // but fail here.
    EXPECT_EQ(blocks[i].textList(), blocks[1].textList()) << "one list of three steps";
    EXPECT_EQ(blocks[i].textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_GE(blocks[i].textList()->format().indent(), 1);
  }
  for (size_t i = 4; i < blocks.size(); ++i) EXPECT_EQ(blocks[i].textList(), nullptr);

  // The two checks work together: this one allows exactly two raised runs in the whole document,
  // the next finds both in the last block, where RunsOf joins them to "1212".
  EXPECT_THAT(RaisedRuns(document), ::testing::ElementsAre("12", "12"));
  EXPECT_EQ(RunsOf(blocks[7]).raised, "1212") << "both in the last paragraph";
  ExpectContentFits(text);

  // A screen reader hears the raised exponents as such, never "2 x 1012".
  EXPECT_EQ(Lines(AccessibleText(text)).back(),
            "If entering a value requiring the use of scientific notation, e.g. 2 x 10^12 , "
            "use the \"E\" notation. For example, 2 x 10^12 would be entered as 2E12.");
  EXPECT_EQ(Lines(AccessibleText(text)).front(), "To convert units,");
  EXPECT_EQ(AccessibleName(text), "Help text");
}

// --- The prefix table ----------------------------------------------------------------------

TEST_F(InfoWindowsTest, PrefixTableRunsFromTeraToAtto) {
  QWidget* prefixes = OpenWindow(WindowId::SIPrefixes);
  ASSERT_NE(prefixes, nullptr);
  QLabel* picture = FindLabel(prefixes, "Picture1");
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->textFormat(), Qt::RichText);
  QTextDocument document;
  document.setHtml(picture->text());

  // The heading has to be the first block of the document, ahead of the table.
  const QTextBlock heading = document.begin();
  EXPECT_EQ(heading.text().toStdString(), "Prefixes and Their Symbols in the SI System");

  struct Row {
    const char* prefix;
    const char* exponent;  // raised above the 10; empty for ten itself
    const char* symbol;
  };
  // Compared character by character: the negative exponents use the minus sign U+2212, not a
  // hyphen, and micro uses the micro sign U+00B5, not the Greek letter mu.
  const Row kRows[] = {
      {"tera", "12", "T"},           {"giga", "9", "G"},
      {"mega", "6", "M"},            {"kilo", "3", "k"},
      {"hecto", "2", "h"},           {"deka", "", "da"},
      {"deci", "\u22121", "d"},      {"centi", "\u22122", "c"},
      {"milli", "\u22123", "m"},     {"micro", "\u22126", "\u00B5"},
      {"nano", "\u22129", "n"},      {"pico", "\u221212", "p"},
      {"femto", "\u221215", "f"},    {"atto", "\u221218", "a"},
  };
  QTextTable* table = FirstTable(document);
  ASSERT_NE(table, nullptr);
  // Fatal, because the loop below runs over the table's rows and indexes kRows with them; a longer
  // table would read past the array.
  ASSERT_EQ(table->rows(), static_cast<int>(std::size(kRows)));
  ASSERT_EQ(table->columns(), 3);
  // Gives the first paragraph of a cell; further paragraphs in the same cell would not be looked
  // at.
  auto cellBlock = [&](int row, int column) {
    return table->cellAt(row, column).firstCursorPosition().block();
  };
  for (int r = 0; r < table->rows(); ++r) {
    const Row& expected = kRows[r];
    SCOPED_TRACE(expected.prefix);
    const Runs power = RunsOf(cellBlock(r, 0));
    EXPECT_EQ(power.normal, "10");
    // For deka the expected exponent is empty, so this also checks that a plain 10 has nothing
    // raised.
    EXPECT_EQ(power.raised, expected.exponent);
    EXPECT_EQ(cellBlock(r, 1).text().toStdString(), expected.prefix);
    EXPECT_EQ(RunsOf(cellBlock(r, 1)).raised, "");
    EXPECT_EQ(cellBlock(r, 2).text().toStdString(), expected.symbol);
  }
  ExpectContentFits(picture);

  // Read aloud: the heading, then one row a line, the exponent after a caret.
  std::vector<std::string> spoken = {"Prefixes and Their Symbols in the SI System"};
  for (const Row& row : kRows) {
    // The test is on the first character of the exponent: "12" gives the line "10^12 tera T",
    // while the empty one gives "10 deka da" without a caret.
    const std::string power = *row.exponent ? std::string("10^") + row.exponent : "10";
    spoken.push_back(power + " " + row.prefix + " " + row.symbol);
  }
  EXPECT_EQ(Lines(AccessibleText(picture)), spoken);
  EXPECT_EQ(AccessibleName(picture), "Table of SI prefixes");
}

// --- The stone picture ---------------------------------------------------------------------

TEST(StonePictureTest, IsTheSameDarkReddishBrownSquareEveryTime) {
  const ui::Picture picture = app::MakeStonePicture();
  ASSERT_EQ(picture.width, 130);
  ASSERT_EQ(picture.height, 129);
  // One palette index for each pixel and no padding between rows: 130 x 129 = 16,770. Being fatal,
  // it also keeps the means below from dividing by zero.
  ASSERT_EQ(picture.pixels.size(), 130u * 129u);

  // A second call has to give the same pixels and palette, so nothing random or left over from the
  // first call may enter the picture. StonePicture() must hold the same pixels too.
  const ui::Picture again = app::MakeStonePicture();
  EXPECT_EQ(again.pixels, picture.pixels);
  EXPECT_EQ(again.palette, picture.palette);
  EXPECT_EQ(app::StonePicture().pixels, picture.pixels);

  double red = 0, green = 0, blue = 0;
  // Holds colours, not indices, so two palette entries of the same colour count once.
  QSet<std::uint32_t> colours;
  for (std::uint8_t index : picture.pixels) {
    // Alpha is in the top byte, then red, green and blue: 0xFF402010 is opaque with red 64, green
    // 32 and blue 16.
    const std::uint32_t argb = picture.palette[index];
    EXPECT_EQ(argb >> 24, 0xFFu) << "opaque";
    colours.insert(argb);
    red += (argb >> 16) & 0xFF;
    green += (argb >> 8) & 0xFF;
    blue += argb & 0xFF;
  }
  const double n = static_cast<double>(picture.pixels.size());
  red /= n;
  green /= n;
  blue /= n;
  SCOPED_TRACE("mean " + std::to_string(red) + ", " + std::to_string(green) + ", " +
               std::to_string(blue));
  // Brightness weighted as the eye sees it. A mean of 90, 50, 40 gives 26.91 + 29.35 + 4.56 =
  // 60.82, which is dark enough, and 90 exceeds 1.4 x 50 = 70, which is red enough. Bounds rather
  // than exact values leave room to change the texture.
  EXPECT_LT(0.299 * red + 0.587 * green + 0.114 * blue, 100) << "dark";
  EXPECT_GT(red, 1.4 * green) << "reddish";
  EXPECT_GE(green, blue) << "brown, not purple";
  EXPECT_GT(red, 50) << "not black";
  // An eight-bit index cannot reach more than 256 entries, so only the lower bound depends on the
  // drawing.
  EXPECT_LE(colours.size(), 256);
  EXPECT_GE(colours.size(), 64) << "a texture, not a flat fill";
}

// The stone is drawn pixel for pixel as it always has been, whatever the noise, the joints
// and the shading are made of: a change to any of them shows here. When the picture is
// changed on purpose, the test prints its new checksum for kStoneChecksum.
TEST(StonePictureTest, IsDrawnPixelForPixelAsItAlwaysHasBeen) {
  constexpr std::uint64_t kStoneChecksum = 0x43ef90b712676220;
  const ui::Picture picture = app::MakeStonePicture();
  std::uint64_t sum = 14695981039346656037ull;  // FNV-1a, over the indices and the palette
  const auto add = [&sum](std::uint64_t byte) { sum = (sum ^ byte) * 1099511628211ull; };
  for (std::uint8_t index : picture.pixels) add(index);
  for (std::uint32_t argb : picture.palette)
    for (int shift = 0; shift < 32; shift += 8) add((argb >> shift) & 0xFF);
  EXPECT_EQ(sum, kStoneChecksum) << "the stone picture changed; if on purpose, its checksum is 0x"
                                 << std::hex << sum;
}

// --- The logo and the frames ------------------------------------------------------------------

struct LogoCase {
  const char* name;
  WindowId id;
};

const LogoCase kLogoWindows[] = {{"StartScreen", WindowId::StartScreen},
                                 {"Info", WindowId::Info}};

TEST_F(InfoWindowsTest, LogoReadsQuantoraOverTheStoneAtTheTopLeft) {
  const ui::Picture& stone = app::StonePicture();
  for (const LogoCase& c : kLogoWindows) {
    SCOPED_TRACE(c.name);
    QWidget* window = OpenWindow(c.id);
    ASSERT_NE(window, nullptr);
    QLabel* square = FindLabel(window, "Label1");
    QLabel* rest = FindLabel(window, "Label2");
    ASSERT_NE(square, nullptr);
    ASSERT_NE(rest, nullptr);

    EXPECT_EQ((PlainText(square) + PlainText(rest)).toStdString(), "Quantora");
    // One name to a screen reader, not "Q" and then "uantora".
    EXPECT_EQ(AccessibleName(square), "Quantora");
    EXPECT_EQ(AccessibleDescription(square), "Quantora logo");
    QAccessibleInterface* accessibleWindow = QAccessible::queryAccessibleInterface(window);
    EXPECT_GE(accessibleWindow->indexOfChild(QAccessible::queryAccessibleInterface(square)), 0);
    EXPECT_EQ(accessibleWindow->indexOfChild(QAccessible::queryAccessibleInterface(rest)), -1);
    for (int i = 0; i < accessibleWindow->childCount(); ++i) {
      const QString name = accessibleWindow->child(i)->text(QAccessible::Name);
      EXPECT_FALSE(!name.isEmpty() && name != QLatin1String("Quantora") &&
                   QStringLiteral("Quantora").contains(name))
          << "a part of the name read on its own: " << name.toStdString();
    }
    EXPECT_EQ(square->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(rest->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(QRect(0, 0, stone.width, stone.height).contains(square->geometry()));
    EXPECT_GE(rest->x(), square->geometry().right()) << "to the right of the square";
    for (QLabel* part : {square, rest}) {
      SCOPED_TRACE(part->objectName().toStdString());
      EXPECT_EQ(part->font().pointSizeF(), 48);
      EXPECT_TRUE(part->font().bold());
      const QFontMetrics metrics(part->font());
      const QString letters = PlainText(part);
      EXPECT_LE(metrics.horizontalAdvance(letters), part->width()) << "not clipped";
      EXPECT_LE(metrics.height(), part->height()) << "not clipped";
    }

    auto labelWith = [&](const char* text) -> QLabel* {
      for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text() == QLatin1String(text)) return label;
      return nullptr;
    };
    QLabel* version = labelWith(("Version " + std::string(quantora::kVersion)).c_str());
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->font().pointSizeF(), 12);
    QLabel* byline = FindLabel(window, "Label4");
    ASSERT_NE(byline, nullptr);
    EXPECT_FALSE(byline->text().isEmpty());
    EXPECT_TRUE(byline->font().italic());
    EXPECT_DOUBLE_EQ(byline->font().pointSizeF(), 13.2);
    // The byline is read with the version, not met on its own.
    EXPECT_EQ(AccessibleName(version), "Version " + std::string(quantora::kVersion) + ", " +
                                           byline->text().toStdString());
    EXPECT_EQ(accessibleWindow->indexOfChild(QAccessible::queryAccessibleInterface(byline)), -1);

    // Drawn once, neither tiled nor stretched: the stone ends at its own size and the
    // window is white beyond it.
    const QImage shot = window->grab().toImage();
    const auto colourAt = [&](int x, int y) { return QColor(shot.pixel(x, y)); };
    const auto stoneAt = [&](int x, int y) {
      return QColor::fromRgba(stone.palette[stone.pixels[static_cast<size_t>(y) * stone.width + x]]);
    };
    EXPECT_EQ(colourAt(2, 2), stoneAt(2, 2));
    EXPECT_EQ(colourAt(stone.width - 1, stone.height - 1),
              stoneAt(stone.width - 1, stone.height - 1));
    EXPECT_EQ(colourAt(stone.width + 1, stone.height + 1), QColor(Qt::white));
    EXPECT_EQ(colourAt(2, stone.height + 2), QColor(Qt::white));

    // The white letter on the stone keeps to the right of its square, towards the rest.
    int leftmostInk = -1;
    int rightmostInk = -1;
    const QRect inSquare = square->geometry().intersected(QRect(0, 0, stone.width, stone.height));
    for (int x = inSquare.left(); x <= inSquare.right(); ++x)
      for (int y = inSquare.top(); y <= inSquare.bottom(); ++y)
        if (QColor(shot.pixel(x, y)).lightness() > 200) {
          if (leftmostInk < 0) leftmostInk = x;
          rightmostInk = x;
          break;
        }
    ASSERT_GE(leftmostInk, 0) << "the letter is drawn";
    EXPECT_LT(inSquare.right() - rightmostInk, leftmostInk - inSquare.left())
        << "the letter stands nearer the right of its square than the left";
  }
}

// Each title bar offers what the window's description allows.
TEST_F(InfoWindowsTest, TitleBarsOfferOnlyWhatEachWindowAllowsAndControlsFitInside) {
  const WindowId windows[] = {WindowId::StartScreen, WindowId::Info, WindowId::Help,
                              WindowId::SIPrefixes};
  for (WindowId id : windows) {
    const ui::FormDescription& described = m_registry.Description(id);
    SCOPED_TRACE(std::string(described.name));
    // What the window should offer is derived from its description: a close box gives a close
    // button, and a minimize button too unless the frame is a fixed dialog. None of these windows
    // may be maximized.
    const bool closeBox = described.controlBox;
    const bool resizable = described.kind == ui::FrameKind::Sizable;
    const bool minimizes = closeBox && described.kind != ui::FrameKind::FixedDialog;
    QWidget* window = OpenWindow(id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), described.caption);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), minimizes);
    // A window of fixed size has equal minimum and maximum sizes, so a difference means that it
    // can be resized.
    EXPECT_EQ(window->minimumSize() != window->maximumSize(), resizable);

    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Without children the loop below would pass having checked nothing.
    EXPECT_GE(children.size(), 2);
    for (QWidget* child : children) {
      EXPECT_TRUE(window->rect().contains(child->geometry()))
          << child->objectName().toStdString() << " lies outside the client area";
    }

    // What the window manager's close request does.
    const bool menuBefore = m_registry.IsOpen(WindowId::MainMenu);
    // close() tells whether the request was accepted. A window without a close box refuses it and
    // acts as if OK were pressed, so false here and a closed window after Settle belong together.
    EXPECT_EQ(window->close(), closeBox);
    Settle();
    if (closeBox) {
      EXPECT_FALSE(m_registry.IsOpen(id));
      EXPECT_EQ(m_registry.IsOpen(WindowId::MainMenu), menuBefore) << "a close box opens nothing";
    } else {
      // No close box, yet a window manager may offer to close it: that does what OK does.
      EXPECT_FALSE(m_registry.IsOpen(id));
      // Compared with the state before, because the registry is shared by the loop: a menu opened
      // by the start screen is still open when the later windows are closed.
      EXPECT_EQ(m_registry.IsOpen(WindowId::MainMenu), menuBefore || id == WindowId::StartScreen);
    }
  }
}

// Every window of the program is a window to a screen reader (AT-SPI "frame"), named by
// its caption, or by the program's name where it has none; the start screen and Info,
// which have only texts to read and OK, are dialogs, whose texts a screen reader reads as
// they open.
TEST_F(InfoWindowsTest, EveryWindowIsReadAsAWindow) {
  // Relies on the ids running from 0 to kWindowCount - 1 without gaps; a window added to that
  // range is checked without a change here.
  for (int w = 0; w < app::kWindowCount; ++w) {
    SCOPED_TRACE(w);
    const auto id = static_cast<WindowId>(w);
    QWidget* window = OpenWindow(id);
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(accessible, nullptr);
    const bool dialog = id == WindowId::StartScreen || id == WindowId::Info;
    EXPECT_EQ(accessible->role(), dialog ? QAccessible::Dialog : QAccessible::Window);
    const QString caption = window->windowTitle();
    EXPECT_EQ(accessible->text(QAccessible::Name),
              caption.isEmpty() ? QString::fromUtf8(ui::kProgramTitle) : caption);
  }
}

// --- Enter on each window ----------------------------------------------------------------------

struct EnterCase {
  const char* name;
  WindowId id;
  // The object name of the OK button, which is not the same in every window: Help has it as
  // Command2.
  const char* okName;
  const char* firstFocus;  // the first tab stop, which has the focus as the window opens
  bool isDefault;          // Enter presses it wherever the focus is; else it has the focus
  bool opensMainMenu;      // otherwise the last window closes and the program ends
};

// Help and SI Prefixes open with the focus on their text, which a screen reader then reads.
const EnterCase kEnterCases[] = {
    {"StartScreen", WindowId::StartScreen, "Command1", "Command1", false, true},
    {"Info", WindowId::Info, "Command1", "Command1", true, false},
    {"Help", WindowId::Help, "Command2", "Image1", true, true},
    {"SIPrefixes", WindowId::SIPrefixes, "Command1", "Picture1", true, false},
};

TEST_F(InfoWindowsTest, EnterPressesOkWithItsWindowsEffect) {
  for (const EnterCase& c : kEnterCases) {
    SCOPED_TRACE(c.name);
    app::WindowRegistry registry{{m_messages, m_clipboard, [this] { ++m_quits; }}};
    m_quits = 0;
    registry.Open(c.id);
    ASSERT_NE(registry.FormOf(c.id), nullptr);
    QWidget* window = registry.FormOf(c.id)->Widget();
    auto* ok = window->findChild<QPushButton*>(QString::fromLatin1(c.okName));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    ASSERT_NE(window->focusWidget(), nullptr);
    EXPECT_EQ(window->focusWidget()->objectName().toStdString(), c.firstFocus)
        << "the first tab stop has the focus";

    if (c.isDefault) {
      EXPECT_EQ(testing_support::DefaultButton(window), ok);
      // Away from the button, Enter still presses it: from the text that has the focus,
      // or from nowhere.
      if (window->focusWidget() == ok) {
        ok->clearFocus();
        QTest::keyClick(window, Qt::Key_Return);
      } else {
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
      }
    } else {
      EXPECT_EQ(testing_support::DefaultButton(window), nullptr);
      QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    }
    Settle();

    EXPECT_FALSE(registry.IsOpen(c.id));
    EXPECT_EQ(registry.IsOpen(WindowId::MainMenu), c.opensMainMenu);
    EXPECT_EQ(m_quits, c.opensMainMenu ? 0 : 1);
    for (int w = 0; w < app::kWindowCount; ++w) {
      const auto other = static_cast<WindowId>(w);
      if (other != WindowId::MainMenu) {
        EXPECT_FALSE(registry.IsOpen(other)) << w;
      }
    }
  }
}

TEST_F(InfoWindowsTest, InfoOkLeavesTheOtherWindowsAsTheyWere) {
  // Opened first so that Info is not the last window: its OK then closes Info alone, and the quit
  // that follows when Info is on its own must not happen.
  OpenWindow(WindowId::Help);
  QWidget* info = OpenWindow(WindowId::Info);
  ASSERT_NE(info, nullptr);
  QTest::keyClick(info->focusWidget(), Qt::Key_Return);
  Settle();
  EXPECT_FALSE(m_registry.IsOpen(WindowId::Info));
  EXPECT_TRUE(m_registry.IsOpen(WindowId::Help));
  EXPECT_FALSE(m_registry.IsOpen(WindowId::MainMenu));
  EXPECT_EQ(m_quits, 0);
}

}  // namespace
