"""Pasting on a real X desktop: every paste key and the middle button with nobody owning
the clipboard or the selection, with an owner that never answers, and pastes of
megabytes from another program."""

import os
import signal
import time

import Xlib.display
from Xlib import X

from driver import CONTROL, SHIFT, Failure, click_at, press, press_with_control, type_text
from steps import LENGTH, MAIN_MENU, SETTINGS, clipboard, open_window, own_clipboard, to_main_menu

PASTE_LIMIT = 1000  # what one paste puts into a box, line breaks counted

PASTES = [
    ("Ctrl+V", lambda box: press_with_control("v")),
    ("Shift+Insert", lambda box: press("Insert", [SHIFT])),
    ("Ctrl+Shift+Insert", lambda box: press("Insert", [CONTROL, SHIFT])),
    ("a middle click", lambda box: box.click(event="b2c")),
]


def drop_selection_owners():
    """Leaves the clipboard and the primary selection without an owner, as after a
    fresh login: a window takes them and is destroyed."""
    display = Xlib.display.Display()
    try:
        for name in ("CLIPBOARD", "PRIMARY"):
            atom = display.intern_atom(name)
            window = display.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
            window.set_selection_owner(atom, X.CurrentTime)
            display.sync()
            window.destroy()
            display.sync()
            if display.get_selection_owner(atom) != X.NONE:
                raise Failure("%s still has an owner" % name)
    finally:
        display.close()


def own_selection(run, text):
    """Puts text in the primary selection from another client."""
    return own_clipboard(run, text, selection="primary")


def then_typed(program, box, expected, marker, timeout=None):
    """Types a marker at the end of the box and waits for the box to hold `expected` and
    the marker: keys are taken in order, so a paste before them is over by then."""
    press("End")
    type_text(marker)

    def shown():
        if not program.alive():
            raise Failure("the program ended (exit status %s)\n%s"
                          % (program.process.returncode, program.output()))
        return box.text() == expected + marker

    program.wait("%s to show %r" % (box.label, expected + marker), shown, timeout,
                 last=box.text)
    return expected + marker


def decimal_places_after(program, length):
    """Leaves the Length window for the Settings window; returns its Decimal places box."""
    length.button("Menu").click()
    program.wait_closed(LENGTH)
    settings = open_window(program, program.window(MAIN_MENU), "Settings", SETTINGS)
    places = settings.box("Decimal places number")
    places.wait_text("5")
    return places


def every_paste_changes_nothing(program, box, text):
    for i, (name, paste) in enumerate(PASTES):
        paste(box)
        try:
            text = then_typed(program, box, text, str(i + 1))
        except Failure as failure:
            raise Failure("after %s: %s" % (name, failure)) from None


def test_paste_with_nobody_owning_the_clipboard(run):
    drop_selection_owners()
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles = length.box("Miles")
    miles.focus()
    type_text("7")
    miles.wait_text("7")
    every_paste_changes_nothing(program, miles, "7")

    places = decimal_places_after(program, length)
    places.focus()
    every_paste_changes_nothing(program, places, "5")


def test_paste_keys_and_middle_click_bring_the_text(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles = length.box("Miles")
    own_clipboard(run, "12.5")
    own_selection(run, "3")
    miles.focus()
    press("Insert", [SHIFT])
    miles.wait_text("12.5")
    miles.click(event="b2c")  # right of the text: the selection goes at its end
    miles.wait_text("12.53")
    press("Return")
    length.box("Feet").wait_text("66158.40000")

    places = decimal_places_after(program, length)
    places.focus()
    press_with_control("v")
    places.wait_text("512.5")
    press("Insert", [CONTROL, SHIFT])
    places.wait_text("512.53")


def test_a_number_chosen_with_the_mouse_is_the_selection_a_middle_click_pastes(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles, feet = length.box("Miles"), length.box("Feet")
    miles.focus()
    type_text("7")
    press("Return")
    feet.wait_text("36960.00000")
    # As on any X desktop, what the mouse selects is offered to other programs as the
    # primary selection: a drag over the text, a double-click's number and a
    # triple-click's line alike.
    place = feet.extents()

    def drag():
        click_at(place.x + 2, place.y + place.height // 2, "b1p")
        click_at(place.x + place.width - 2, place.y + place.height // 2, "abs")
        click_at(place.x + place.width - 2, place.y + place.height // 2, "b1r")

    choices = (("a drag", drag), ("a double-click", lambda: feet.click(dx=6, event="b1d")),
               ("a triple-click", lambda: [feet.click(dx=6) for _ in range(3)]))
    for name, choose in choices:
        drop_selection_owners()
        time.sleep(0.5)  # past the double-click time, so that each choice starts afresh
        choose()
        program.wait("the primary selection after %s to hold the number" % name,
                     lambda: clipboard("primary") == "36960.00000",
                     last=lambda: clipboard("primary"))
    # And a middle click right of another box's text pastes it at the end.
    before = miles.text()
    miles.click(event="b2c")
    miles.wait_text(before + "36960.00000")


def test_paste_from_an_owner_that_never_answers(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles = length.box("Miles")
    # Another program holds the clipboard and the selection, and is stopped: the X11
    # clipboard waits for it in vain, then gives up.
    clipboard_owner = own_clipboard(run, "12")
    selection_owner = own_selection(run, "34")
    for helper in (clipboard_owner, selection_owner):
        os.kill(helper.pid, signal.SIGSTOP)
    miles.focus()
    type_text("7")
    miles.wait_text("7")
    text = "7"
    for marker, paste in (("1", lambda: press_with_control("v")), ("2", lambda: miles.click(event="b2c"))):
        began = time.monotonic()
        paste()
        text = then_typed(program, miles, text, marker, timeout=30)
        took = time.monotonic() - began
        print("  answered after %.1f s" % took)
        # One wait of the X11 clipboard's (5 s), not one for each question asked of it.
        if took > 8:
            raise Failure("the paste held the window for %.1f s" % took)


def resident_kib(program):
    with open("/proc/%d/status" % program.process.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise Failure("no VmRSS for the program")


def sanitized(program):
    # AddressSanitizer keeps freed memory in quarantine: resident memory then says
    # nothing about what the program holds.
    with open("/proc/%d/maps" % program.process.pid) as f:
        return "libasan" in f.read()


def test_paste_of_megabytes_answers_at_once(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles = length.box("Miles")
    feet = length.box("Feet")
    cases = [
        ("10 MB of line breaks", "\n" * (10 << 20), "0", "0.00000"),
        ("4 MB of 1.5 lines", "1.5\n" * 1000000, "1.5", "7920.00000"),
    ]
    for name, text, number, in_feet in cases:
        own_clipboard(run, text)
        miles.focus()
        before = resident_kib(program)
        began = time.monotonic()
        press_with_control("v")
        program.wait("the Miles box to hold the first %d characters of %s" % (PASTE_LIMIT, name),
                     lambda: miles.text() == text[:PASTE_LIMIT],
                     last=lambda: "%d characters" % len(miles.text()))
        took = time.monotonic() - began
        grew = resident_kib(program) - before
        print("  %s: in the box after %.3f s, resident memory %+d KiB" % (name, took, grew))
        # Measured through the accessibility bus, which adds its own delays.
        if took > 1.0:
            raise Failure("the paste of %s took %.1f s" % (name, took))
        if not sanitized(program) and grew > 20 * 1024:
            raise Failure("the paste of %s left %d KiB more resident" % (name, grew))

        press("Return")
        feet.wait_text(in_feet)
        miles.wait_text(number)
        length.button("Clear").click()
        miles.wait_text("")
