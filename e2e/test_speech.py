"""What a blind user hears: the real Orca screen reader listening to the program, which is
driven by keys alone. Every result must be heard where it appears, wherever the focus
is; every window says what it is for as it opens. Each check waits, with a deadline,
for the words in what Orca has said since the step began."""

from driver import press, press_with_control, type_text
from facts import VERSION
from screen_reader import ScreenReader
from steps import (CALCULATOR, HELP, LENGTH, MAIN_MENU, SETTINGS, START_SCREEN, clipboard,
                   expect_equal, settings_file, tab_to)


def start_with_orca(run):
    orca = ScreenReader(run)
    orca.mark()
    return orca, run.start()


def open_by_keys(orca, program, button, caption):
    """From the start screen, by keys alone: Enter on its OK, Tab to the main menu's button
    and Enter; the screen reader's mark is set just before that last Enter."""
    program.window(START_SCREEN)
    press("Return")
    tab_to(program, program.window(MAIN_MENU), button, "push button")
    orca.mark()
    press("Return")
    return program.window(caption)


def test_start_screen_says_the_version_as_it_opens(run):
    orca, program = start_with_orca(run)
    program.window(START_SCREEN)
    orca.wait_for(START_SCREEN + " dialog", "Version " + VERSION, "by the Quantora developers",
                  "OK push button", program=program)


def test_the_help_text_reads_line_by_line_and_all_at_once(run):
    orca, program = start_with_orca(run)
    open_by_keys(orca, program, "Help", HELP)
    # The text has the focus: its first line is read with it.
    orca.wait_for("Help text", "To convert units,", program=program)
    orca.mark()
    press("Down")
    orca.wait_for("Choose the appropriate category from the main menu", program=program)
    orca.mark()
    press("KP_Add")  # Orca's say all
    orca.wait_for("Type in the box of the unit you want to convert from",
                  "A calculator is included in the Quantora program.",
                  "would be entered as 2E12.", timeout=30, program=program)
    # Enter, away from OK, still presses it.
    press("Return")
    program.wait_closed(HELP)
    program.window(MAIN_MENU)


def test_the_helps_workflow_from_the_calculator_to_a_conversion_by_keys_alone(run):
    orca, program = start_with_orca(run)
    calculator = open_by_keys(orca, program, "Calculator", CALCULATOR)
    # The readout, away from the focus, is said after the window and its focus.
    orca.wait_for("Calculator frame", "7 push button", "Readout 0.", program=program)
    orca.mark()
    type_text("12.5*4")
    press("Return")
    orca.wait_for("50.", program=program)

    # The Copy key reached by Tab and pressed with Space puts the readout on the clipboard
    # and says so; the focus then goes to "=", as after any typed character.
    tab_to(program, calculator, "Copy", "push button")
    orca.mark()
    type_text(" ")
    orca.wait_for("Copied 50", program=program)
    program.wait("the clipboard to hold '50'", lambda: clipboard() == "50",
                 last=clipboard)
    program.wait("'=' to have the focus after Space", calculator.button("=").focused)

    # OK, by Space too, brings the main menu back.
    tab_to(program, calculator, "OK", "push button")
    type_text(" ")
    program.wait_closed(CALCULATOR)
    menu = program.window(MAIN_MENU)
    tab_to(program, menu, "Length", "push button")
    press("Return")
    length = program.window(LENGTH)
    kilometers = tab_to(program, length, "Kilometers")
    press_with_control("v")
    kilometers.wait_text("50")
    orca.mark()
    press("Return")
    # Every other box is read, though the focus stays where it was.
    orca.wait_for("50 Kilometers.", "Inches 1968503.93701", "Miles 31.06856",
                  "Meters 50000.00000", "Picas", program=program)
    expect_equal("Kilometers keeps the focus", True, kilometers.focused())

    # Tab into a filled box: its name and its value, each once.
    orca.mark()
    press("Tab")
    orca.wait_for("AU", "selected", program=program)
    press("Tab")
    said = orca.wait_for("Menu push button", program=program)
    box = said[:said.find("Menu")]
    expect_equal("times the AU box's value is said as the focus reaches it", 1,
                 box.count("0.00000"))
    expect_equal("times its name is said", 1, box.count("AU"))


def test_a_box_the_program_rewrites_is_said_once(run):
    orca, program = start_with_orca(run)
    length = open_by_keys(orca, program, "Length", LENGTH)
    tab_to(program, length, "Miles")
    type_text("1e300")
    orca.mark()
    press("Return")
    # The announcement says the rewritten box first; the box says nothing of its own.
    said = orca.wait_for("1E+300 Miles.", "Inches", program=program)
    expect_equal("times the rewritten value is said", 1, said.count("1E+300"))


def test_save_settings_says_it_saved(run):
    orca, program = start_with_orca(run)
    open_by_keys(orca, program, "Settings", SETTINGS)
    orca.wait_for("Decimal places scroll bar", program=program)
    # The number box beside it says its value.
    orca.mark()
    press("Tab")
    orca.wait_for("Decimal places number", "5 selected", program=program)
    orca.mark()
    press("Return")  # Save Settings is the default button
    orca.wait_for("Settings saved", program=program)
    expect_equal("the settings file", b'"0.00000",5,0,1\r\n', settings_file(program))
