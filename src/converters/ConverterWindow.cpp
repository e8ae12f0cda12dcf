#include "converters/ConverterWindow.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

#include "converters/ConverterEngine.h"
#include "text/Captions.h"
#include "ui/Keys.h"

namespace converters {
namespace {

// "c(4)", "dLabel(2)": a control of an array by its index.
std::string Indexed(std::string_view array, std::string_view suffix, std::size_t index) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  std::string name(array);
  name += suffix;
  name += '(';
  name.append(digits, end);
  name += ')';
  return name;
}

bool Within(const geometry::TwipsRect& inner, const geometry::TwipsRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// The indices of a panel's boxes in reading order: down the leftmost column, then down
// the next. A box that overlaps a column's leftmost box across stands in that column,
// whatever its exact left.
std::vector<std::size_t> ReadingOrder(const ConverterPanel& panel) {
  auto box = [&](std::size_t i) { return panel.units[i].box; };
  std::vector<std::size_t> order(panel.Size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return box(a).left < box(b).left; });
  std::vector<int> column(panel.Size());
  int current = 0;
  int columnRight = std::numeric_limits<int>::min();
  for (std::size_t i : order) {
    if (box(i).left >= columnRight) {
      ++current;
      columnRight = box(i).left + box(i).width;
    }
    column[i] = current;
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return column[a] != column[b] ? column[a] < column[b] : box(a).top < box(b).top;
  });
  return order;
}

// What a screen reader is told after a conversion: the entry with its unit, then every
// other box of the panel, unit first, in the order they were computed (the hub, then the
// panel's visiting order): "1 Miles. Inches 63360.00000, Feet 5280.00000, ...".
std::string SpokenConversion(const ConverterPanel& panel, const std::vector<std::string>& texts,
                             int source) {
  const auto unit = [&](std::size_t i) {
    return text::NameFromCaption(panel.units[i].caption);
  };
  std::string spoken = texts[source] + ' ' + unit(source) + '.';
  const char* separator = " ";
  const auto add = [&](std::size_t i) {
    if (static_cast<int>(i) == source) return;
    spoken += separator;
    spoken += unit(i);
    spoken += ' ';
    spoken += texts[i];
    separator = ", ";
  };
  add(panel.hub);
  for (int i : panel.visitOrder) add(i);
  return spoken;
}

}  // namespace

ConverterWindow::ConverterWindow(const ConverterWindowTable& table,
                                 const settings::DisplaySettings& settings, ui::Shell& shell)
    : m_table(table),
      m_settings(settings),
      m_shell(shell),
      m_description{.name = table.name,
                    .caption = table.caption,
                    .frame = table.frame,
                    .kind = ui::FrameKind::Sizable,
                    .controlBox = true,
                    .background = ui::kTeal} {}

void ConverterWindow::Build(ui::Form& form) {
  m_form = &form;
  m_boxes.clear();
  m_announcer = form.AddAnnouncer("Announcer");

  if (m_table.title) {
    ui::LabelStyle style;
    style.font = {ui::faces::kCopperplateGothicBold, m_table.title->points, true};
    form.AddLabel(m_table.title->name, m_table.title->text, m_table.title->place, style);
  }
  // Frames first: they are drawn beneath whatever is added after them.
  for (const PanelFrame& frame : m_table.frames)
    form.AddFrame(frame.name, frame.caption, frame.place,
                  {ui::faces::kCopperplateGothicBold, frame.points, true}, ui::kTeal);

  for (const ConverterPanel& panel : m_table.panels) {
    for (std::size_t i = 0; i < panel.Size(); ++i) {
      const UnitRule& unit = panel.units[i];
      ui::LabelStyle style;
      style.font = {ui::faces::kTimesNewRoman, m_table.labelPoints};
      // A label standing on a frame takes the frame's colour instead of showing through.
      style.opaque = std::any_of(m_table.frames.begin(), m_table.frames.end(),
                                 [&](const PanelFrame& f) { return Within(unit.label, f.place); });
      style.background = ui::kTeal;
      style.boxLeft = unit.box.left;
      form.AddLabel(Indexed(panel.arrayName, "Label", i), unit.caption, unit.label, style);
    }
  }
  for (const UnitNote& note : m_table.notes) {
    ui::LabelStyle style;
    style.font = {ui::faces::kTimesNewRoman, note.points, false, true};
    style.opaque = note.opaque;
    style.background = ui::kTeal;
    form.AddLabel(note.name, note.text, note.place, style);
  }

  // The boxes take the focus in reading order, panel by panel, before the buttons; they
  // are added in that order and kept in index order.
  ui::TextBoxStyle boxStyle;
  boxStyle.font = {ui::faces::kTimesNewRoman, m_table.boxPoints};
  boxStyle.multiLine = true;
  for (std::size_t p = 0; p < m_table.panels.size(); ++p) {
    const ConverterPanel& panel = m_table.panels[p];
    std::vector<ui::TextBox>& boxes = m_boxes.emplace_back(panel.Size());
    for (std::size_t i : ReadingOrder(panel)) {
      const UnitRule& unit = panel.units[i];
      ui::TextBox box = form.AddTextBox(Indexed(panel.arrayName, "", i),
                                        text::NameFromCaption(unit.caption), unit.box,
                                        boxStyle);
      box.SetDescription(unit.description);
      box.OnKeyPress([this, p, source = static_cast<int>(i)](int keyCode) {
        if (keyCode != ui::kEnterKey) return false;
        Convert(p, source);
        return true;  // the conversion is the whole effect of Enter: no line break
      });
      boxes[i] = box;
    }
  }

  // Then the buttons, in reading order of the window.
  struct ButtonPlace {
    const char* name;
    const char* caption;
    geometry::TwipsRect place;
    void (ConverterWindow::*action)();
  };
  std::array<ButtonPlace, 3> buttons = {{
      {"Command1", "Clear", m_table.clearButton, &ConverterWindow::Clear},
      {"Command2", "Menu", m_table.menuButton, &ConverterWindow::BackToMenu},
      {"Command3", "Quit", m_table.quitButton, nullptr},
  }};
  std::stable_sort(buttons.begin(), buttons.end(), [](const ButtonPlace& a, const ButtonPlace& b) {
    return a.place.top != b.place.top ? a.place.top < b.place.top : a.place.left < b.place.left;
  });
  for (const ButtonPlace& b : buttons) {
    ui::Button button = form.AddButton(b.name, b.caption, b.place);
    if (b.action != nullptr)
      button.OnClick([this, action = b.action] { (this->*action)(); });
    else
      button.OnClick([this] { m_shell.EndProgram(); });
  }
}

void ConverterWindow::Closed() {
  m_form = nullptr;
  m_boxes.clear();
  m_announcer = {};
}

void ConverterWindow::Convert(std::size_t panel, int source) {
  if (panel >= m_boxes.size()) return;
  std::vector<ui::TextBox>& boxes = m_boxes[panel];
  std::vector<std::string> texts;
  texts.reserve(boxes.size());
  for (const ui::TextBox& box : boxes) texts.push_back(box.Text());

  ConvertOnEnter(m_table.panels[panel], texts, source, m_settings.Pattern);

  // Announced first: the announcement says the boxes, which then tell nothing more of
  // their changes. SetText leaves a box whose text did not change alone, saving its
  // relayout.
  m_announcer.Announce(SpokenConversion(m_table.panels[panel], texts, source));
  for (std::size_t j = 0; j < boxes.size(); ++j) boxes[j].SetText(texts[j]);
}

void ConverterWindow::EnterValue(std::size_t panel, int box, std::string_view entry) {
  if (panel >= m_boxes.size() || box < 0 || static_cast<std::size_t>(box) >= m_boxes[panel].size())
    return;
  ui::TextBox& source = m_boxes[panel][static_cast<std::size_t>(box)];
  source.SetText(entry);
  source.SetFocus();
  Convert(panel, box);
}

void ConverterWindow::Clear() {
  for (std::vector<ui::TextBox>& boxes : m_boxes)
    for (ui::TextBox& box : boxes) box.SetText(m_table.clearText);
}

void ConverterWindow::BackToMenu() {
  ui::Form* form = m_form;
  Clear();
  if (form != nullptr) form->Close();  // runs Closed(): m_form and the boxes are gone after
  m_shell.OpenMainMenu();
}

}  // namespace converters
