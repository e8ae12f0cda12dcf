"""Text that reaches a box by other ways than typing: a paste with a NUL and other control
characters, and insertions through the accessibility interface (AT-SPI EditableText), as
an assistive program makes them. Control characters other than tabs and line breaks are
left out, everything is cut to the paste limit, and the box goes on working: what is
typed after shows in what a screen reader reads."""

import time

from driver import CONTROL, Atspi, Failure, press, press_with_control, type_text
from steps import LENGTH, open_window, own_clipboard, to_main_menu
from test_paste import PASTE_LIMIT, resident_kib, sanitized


def editable(box):
    return box.accessible.get_editable_text_iface()


def test_a_paste_and_accessible_insertions_lose_control_characters(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles = length.box("Miles")
    miles.focus()
    own_clipboard(run, "1\x002\x01.5")
    press_with_control("v")
    miles.wait_text("12.5")
    press("End")
    type_text("7")
    miles.wait_text("12.57")

    # D-Bus carries no NUL: the other control characters come this way.
    ways = [
        ("InsertText", lambda text: Atspi.EditableText.insert_text(editable(miles), 0, text,
                                                                    len(text))),
        ("SetTextContents", lambda text: Atspi.EditableText.set_text_contents(editable(miles),
                                                                               text)),
    ]
    for name, insert in ways:
        length.button("Clear").click()
        miles.wait_text("")
        insert("3\x1b\x7f4\x085\x9b")
        try:
            miles.wait_text("345")
        except Failure as failure:
            raise Failure("through %s: %s" % (name, failure)) from None
        miles.focus()
        press("End")
        type_text("6")
        miles.wait_text("3456")

    own_clipboard(run, "8\x019")
    length.button("Clear").click()
    miles.wait_text("")
    Atspi.EditableText.paste_text(editable(miles), 0)
    miles.wait_text("89")
    miles.focus()
    press("Return")
    length.box("Feet").wait_text("469920.00000")


def test_ten_megabytes_inserted_through_the_accessibility_interface_answer_at_once(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles = length.box("Miles")
    text = "1" * (10 << 20)
    before = resident_kib(program)
    began = time.monotonic()
    Atspi.EditableText.insert_text(editable(miles), 0, text, len(text))
    program.wait("the Miles box to hold %d characters" % PASTE_LIMIT,
                 lambda: len(miles.text()) == PASTE_LIMIT,
                 last=lambda: "%d characters" % len(miles.text()))
    took = time.monotonic() - began
    grew = resident_kib(program) - before
    print("  in the box after %.3f s, resident memory %+d KiB" % (took, grew))
    if took > 1.0:
        raise Failure("the insertion of 10 MB took %.1f s" % took)
    if not sanitized(program) and grew > 20 * 1024:
        raise Failure("the insertion of 10 MB left %d KiB more resident" % grew)
    miles.focus()
    press("End", [CONTROL])
    type_text("2")
    program.wait("the typed digit after the inserted text",
                 lambda: miles.text() == "1" * PASTE_LIMIT + "2")
