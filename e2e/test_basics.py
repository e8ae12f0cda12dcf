"""The program's basic paths: start-up, the main menu, converting, the calculator, the
settings file, pasting."""

import random
import time

from driver import Failure, press, press_with_control, type_text, wait_until
from steps import (CALCULATOR, DEFAULT_SETTINGS_FILE, LENGTH, MAIN_MENU, MENU_BUTTONS,
                   SETTINGS, START_SCREEN, TEMPERATURE, calculator_readout, clipboard,
                   enter, expect_equal, expect_exit_0, open_window, own_clipboard,
                   settings_file, to_main_menu)


def test_start_screen_ok_opens_main_menu(run):
    program = run.start()
    start = program.window(START_SCREEN)
    expect_equal("windows open at start", [START_SCREEN], program.window_captions())
    start.button("OK").click()
    menu = program.window(MAIN_MENU)
    program.wait_closed(START_SCREEN)
    for name in MENU_BUTTONS:
        menu.button(name, timeout=2)
    expect_equal("windows open after OK", [MAIN_MENU], program.window_captions())


def test_quit_in_main_menu_ends_with_status_0(run):
    program = run.start()
    menu = to_main_menu(program)
    menu.button("Quit").click()
    expect_exit_0(program)
    expect_equal("settings file after Quit", None, settings_file(program))


def test_quit_in_converter_ends_with_status_0(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    length.button("Quit").click()
    expect_exit_0(program)


def test_random_bytes_settings_file_starts(run):
    # Random bytes with no line end anywhere, NULs and all: the whole file is one field.
    noise = random.Random(20261221).randbytes(64 * 1024)
    noise = noise.replace(b"\n", b"\x00").replace(b"\r", b"\x00")
    program = run.start(settings=noise)
    menu = to_main_menu(program)
    menu.button("Quit").click()
    expect_exit_0(program)
    expect_equal("settings file left as it was", noise, settings_file(program))


def test_random_bytes_settings_file_gives_defaults(run):
    noise = random.Random(7).randbytes(4096)
    program = run.start(settings=noise)
    menu = to_main_menu(program)
    length = open_window(program, menu, "Length", LENGTH)
    enter(length, "Miles", "1")
    length.box("Feet").wait_text("5280.00000")
    length.button("Menu").click()
    settings = open_window(program, program.window(MAIN_MENU), "Settings", SETTINGS)
    settings.box("Decimal places number").wait_text("5")
    expect_equal("decimal places scroll bar", 5.0,
                 settings.control("Decimal places", "scroll bar").value())
    expect_equal("Use Scientific Notation checked", False,
                 settings.control("Use Scientific Notation").checked())
    expect_equal("Display Trailing Zeroes checked", True,
                 settings.control("Display Trailing Zeroes").checked())


def test_settings_file_is_read_at_start(run):
    program = run.start(settings=b'"0.0##",3,0,0\r\n')
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    enter(length, "Feet", "1.5")
    length.box("Inches").wait_text("18.0")
    length.box("Yards").wait_text("0.5")
    length.box("Miles").wait_text("0.0")


def test_length_conversion_with_enter(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles = enter(length, "Miles", "1")
    expected = {"Feet": "5280.00000", "Inches": "63360.00000", "Yards": "1760.00000",
                "Nautical Miles": "0.86839", "Kilometers": "1.60934", "Meters": "1609.34400",
                "Picas": "380160.00000"}
    for name, text in expected.items():
        length.box(name).wait_text(text)
    miles.wait_text("1")


def test_temperature_conversion_with_enter(run):
    program = run.start()
    temperature = open_window(program, to_main_menu(program), "Temperature", TEMPERATURE)
    centigrade = enter(temperature, "Centigrade", "100")
    temperature.box("Fahrenheit").wait_text("212.00000")
    temperature.box("Kelvin").wait_text("373.15000")
    temperature.box("Rankine").wait_text("671.67000")
    centigrade.wait_text("100")


def test_clear_and_menu(run):
    program = run.start()
    menu = to_main_menu(program)
    length = open_window(program, menu, "Length", LENGTH)
    enter(length, "Miles", "2")
    length.box("Feet").wait_text("10560.00000")
    length.button("Clear").click()
    for name in ("Miles", "Feet", "Inches", "Kilometers", "Picas"):
        length.box(name).wait_text("")
    expect_equal("windows after Clear", [MAIN_MENU, LENGTH], sorted(program.window_captions()))

    enter(length, "Yards", "1")
    length.box("Feet").wait_text("3.00000")
    length.button("Menu").click()
    program.wait_closed(LENGTH)
    expect_equal("windows after Menu", [MAIN_MENU], program.window_captions())
    # Reopened, the window is built afresh: its boxes are empty.
    length = open_window(program, program.window(MAIN_MENU), "Length", LENGTH)
    for name in ("Yards", "Feet", "Inches"):
        length.box(name).wait_text("")


def test_calculation_with_buttons(run):
    program = run.start()
    calculator = open_window(program, to_main_menu(program), "Calculator", CALCULATOR)
    readout = calculator_readout(calculator)
    readout.wait_text("0.")
    for key, shown in (("2", "2."), ("+", "2."), ("3", "3."), ("=", "5."),
                       ("*", "5."), ("4", "4."), ("=", "20.")):
        calculator.button(key).click()
        readout.wait_text(shown)


def test_calculation_with_keyboard(run):
    program = run.start()
    calculator = open_window(program, to_main_menu(program), "Calculator", CALCULATOR)
    readout = calculator_readout(calculator)
    readout.wait_text("0.")
    # The window takes typed characters whatever control has the focus.
    type_text("12")
    readout.wait_text("12.")
    type_text("*3")
    readout.wait_text("3.")
    press("Return")
    readout.wait_text("36.")
    type_text("/8=")
    readout.wait_text("4.5")


def test_copy_in_calculator_paste_into_converter(run):
    program = run.start()
    menu = to_main_menu(program)
    calculator = open_window(program, menu, "Calculator", CALCULATOR)
    readout = calculator_readout(calculator)
    for key in ("2", "+", "3", "="):
        calculator.button(key).click()
    readout.wait_text("5.")
    calculator.button("Copy").click()
    wait_until("the clipboard to hold '5'", lambda: clipboard() == "5",
               screen=program.screen)
    calculator.button("OK").click()
    program.wait_closed(CALCULATOR)

    length = open_window(program, program.window(MAIN_MENU), "Length", LENGTH)
    miles = length.box("Miles")
    miles.focus()
    press_with_control("v")
    miles.wait_text("5")
    press("Return")
    length.box("Feet").wait_text("26400.00000")


def test_settings_decimal_places_apply_after_ok(run):
    program = run.start()
    settings = open_window(program, to_main_menu(program), "Settings", SETTINGS)
    bar = settings.control("Decimal places", "scroll bar")
    places = settings.box("Decimal places number")
    places.wait_text("5")
    # Two clicks on the scroll bar's left arrow.
    arrow = bar.extents().height // 2
    for expected in (4, 3):
        bar.click(dx=arrow)
        program.wait("the scroll bar to stand at %d" % expected,
                     lambda: bar.value() == expected, last=bar.value)
        places.wait_text(str(expected))
    settings.button("OK").click()
    program.wait_closed(SETTINGS)

    length = open_window(program, program.window(MAIN_MENU), "Length", LENGTH)
    enter(length, "Miles", "1")
    length.box("Feet").wait_text("5280.000")
    length.box("Kilometers").wait_text("1.609")
    expect_equal("settings file after OK", None, settings_file(program))


def test_save_settings_writes_the_file(run):
    program = run.start()
    settings = open_window(program, to_main_menu(program), "Settings", SETTINGS)
    expect_equal("settings file before Save Settings", None, settings_file(program))
    settings.button("Save Settings").click()
    program.wait("settings.qu to hold %r" % DEFAULT_SETTINGS_FILE,
                 lambda: settings_file(program) == DEFAULT_SETTINGS_FILE,
                 last=lambda: settings_file(program))

    # Four places, trailing zeroes off, scientific notation on.
    bar = settings.control("Decimal places", "scroll bar")
    bar.click(dx=bar.extents().height // 2)
    program.wait("the scroll bar to stand at 4", lambda: bar.value() == 4, last=bar.value)
    trailing = settings.control("Display Trailing Zeroes")
    trailing.click()
    program.wait("Display Trailing Zeroes to be unchecked", lambda: not trailing.checked())
    scientific = settings.control("Use Scientific Notation")
    scientific.click()
    program.wait("Use Scientific Notation to be checked", scientific.checked)
    settings.button("Save Settings").click()
    expected = b'"0.0###E-",4,1,0\r\n'
    program.wait("settings.qu to hold %r" % expected,
                 lambda: settings_file(program) == expected,
                 last=lambda: settings_file(program))
    expect_equal("windows after Save Settings", [MAIN_MENU, SETTINGS],
                 sorted(program.window_captions()))

    settings.button("OK").click()
    program.window(MAIN_MENU).button("Quit").click()
    expect_exit_0(program)
    expect_equal("settings file after Quit", expected, settings_file(program))


def test_long_paste_into_converter_box(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    # A number followed by a hundred thousand characters of other text: the box takes the
    # first thousand, the number is what counts, and the window must answer at once.
    text = "1" + ("abc 12,5;" * 11112)[:99999]
    own_clipboard(run, text)
    miles = length.box("Miles")
    miles.focus()
    press_with_control("v")
    program.wait("the Miles box to hold the first 1000 pasted characters",
                 lambda: miles.text() == text[:1000],
                 last=lambda: "%d characters" % len(miles.text()))
    began = time.monotonic()
    press("Return")
    length.box("Feet").wait_text("5280.00000")
    miles.wait_text("1")
    took = time.monotonic() - began
    if took > 5:
        raise Failure("the conversion of the pasted text took %.1fs" % took)

    # Still responsive: Clear empties every box, and a new conversion works.
    length.button("Clear").click()
    miles.wait_text("")
    enter(length, "Miles", "3")
    length.box("Feet").wait_text("15840.00000")
