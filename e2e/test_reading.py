"""Reading the program as a screen reader does, and retyping values without traps: the
role of every window and message box, the logo's one name, the help text's exponents, a
clipped value read whole, and a value replaced after Tab or a double-click."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from driver import Failure, _children, _showing, click_at, press, type_text  # noqa: E402
from steps import (CALCULATOR, HELP, INFO, LENGTH, MAIN_MENU, START_SCREEN, VELOCITY,  # noqa: E402
                   calculator_readout, enter, expect_equal, open_window, to_main_menu)

ONE_MILE_IN_FERMI = "1609344000000060000.00000"


def expect_frame(window, role="frame"):
    expect_equal("the role of the window %r" % window.caption, role,
                 window.accessible.get_role_name())


def labels_named(window):
    names = []
    for node in _children(window.accessible):
        if node.get_role_name() == "label":
            names.append(node.get_name())
    return names


def expect_one_logo_name(window):
    names = labels_named(window)
    expect_equal("labels reading the program's name in %r" % window.caption, 1,
                 names.count("Quantora"))
    parts = [n for n in names if n and n != "Quantora" and n in "Quantora"]
    if parts:
        raise Failure("%r reads part of the logo on its own: %r" % (window.caption, parts))


def middle_of_character(box, index):
    extents = box.accessible.get_text_iface().get_character_extents(index, Atspi.CoordType.SCREEN)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def tool_tip(program):
    """The text of the tooltip on show, without the breaks it adds for its width."""
    for node in _children(program.app()):
        if _showing(node) and node.get_role_name() == "tool tip":
            return node.get_name().replace("\n", "")
    return None


def message_box_role(program):
    """The role of the message box on show, if one is."""
    for node in _children(program.app()):
        role = node.get_role_name()
        if _showing(node) and role in ("alert", "dialog"):
            return role
    return None


def one_meter_per_second(program):
    velocity = open_window(program, to_main_menu(program), "Velocity", VELOCITY)
    enter(velocity, "Meters/Second", "1")
    velocity.box("Kilometers/Hour").wait_text("3.60000")
    return velocity


def test_windows_are_frames_and_message_boxes_alerts(run):
    program = run.start()
    # The start screen and Info have texts to read and OK: dialogs, read as they open.
    expect_frame(program.window(START_SCREEN), "dialog")
    menu = to_main_menu(program)
    expect_frame(menu)
    length = open_window(program, menu, "Length", LENGTH)
    expect_frame(length)
    length.button("Menu").click()
    program.wait_closed(LENGTH)

    calculator = open_window(program, program.window(MAIN_MENU), "Calculator", CALCULATOR)
    expect_frame(calculator)
    readout = calculator_readout(calculator)
    readout.wait_text("0.")
    type_text("1/0=")
    # The one window beside the calculator: a message box, which reads as an alert or a
    # dialog, never as a frame like the windows.
    program.wait("a message box on dividing by zero", lambda: message_box_role(program))
    press("Return")
    program.wait("the message box to close", lambda: message_box_role(program) is None)
    readout.wait_text("1.")


def test_logo_reads_as_one_name(run):
    program = run.start()
    start = program.window(START_SCREEN)
    start.control("Quantora", "label")
    expect_one_logo_name(start)
    menu = to_main_menu(program)
    info = open_window(program, menu, "Info", INFO)
    expect_frame(info, "dialog")
    info.control("Quantora", "label")
    expect_one_logo_name(info)


def test_help_text_reads_raised_exponents(run):
    program = run.start()
    help_window = open_window(program, to_main_menu(program), "Help", HELP)
    text = help_window.control("Help text").text()
    if "2 x 10^12 , use" not in text or "1012" in text:
        raise Failure("the help text reads %r" % text[-160:])


def test_clipped_value_is_read_whole(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    enter(length, "Miles", "1")
    fermi = length.box("Fermi")
    fermi.wait_text(ONE_MILE_IN_FERMI)
    program.wait("Fermi to be described by its whole value",
                 lambda: fermi.accessible.get_description() == ONE_MILE_IN_FERMI,
                 last=fermi.accessible.get_description)
    feet = length.box("Feet")
    feet.wait_text("5280.00000")
    expect_equal("the description of Feet, which fits", "", feet.accessible.get_description())

    # Hovering shows the whole value.
    fermi.click(event="abs")
    program.wait("a tooltip with %r" % ONE_MILE_IN_FERMI,
                 lambda: tool_tip(program) == ONE_MILE_IN_FERMI, last=lambda: tool_tip(program))

    length.button("Clear").click()
    fermi.wait_text("")
    program.wait("Fermi's description to go with its value",
                 lambda: fermi.accessible.get_description() == "",
                 last=fermi.accessible.get_description)


def test_tab_into_a_filled_box_then_typing_replaces_it(run):
    program = run.start()
    velocity = one_meter_per_second(program)
    kilometers = velocity.box("Kilometers/Hour")
    press("Tab")
    program.wait("Kilometers/Hour to have the keyboard focus", kilometers.focused)
    type_text("100")
    kilometers.wait_text("100")
    press("Return")
    velocity.box("Miles/Hour").wait_text("62.13712")


def test_double_click_selects_the_whole_number(run):
    program = run.start()
    velocity = one_meter_per_second(program)
    kilometers = velocity.box("Kilometers/Hour")
    x, y = middle_of_character(kilometers, 4)  # a 0 after the point
    click_at(x, y, "b1d")
    program.wait("Kilometers/Hour to have the keyboard focus", kilometers.focused)
    type_text("100")
    kilometers.wait_text("100")
    press("Return")
    velocity.box("Miles/Hour").wait_text("62.13712")
