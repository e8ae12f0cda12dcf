"""Calls that any program on the accessibility bus can make, with hostile offsets and
lengths, on every kind of text the program has: the converters' boxes, the Settings
window's one-line number box and a text to read (Help). Each is answered within its
deadline, the program lives on, and an editable box holds exactly the text that was sent
(an InsertText longer than its text brings nothing else). A call that lacks its
arguments is refused, and the program lives on."""

import time

from gi.repository import Gio, GLib

from driver import Control, Failure
from steps import HELP, LENGTH, MAIN_MENU, SETTINGS, open_window, to_main_menu

INT_MAX = 2**31 - 1
INT_MIN = -(2**31)
DEADLINE = 5.0  # seconds, for a range of 2^31 offsets as for one

# (interface, method, signature, arguments): asked of every text.
READING_CALLS = [
    ("Text", "GetRangeExtents", "iiu", (0, INT_MAX, 0)),
    ("Text", "GetRangeExtents", "iiu", (INT_MIN, INT_MAX, 1)),
    ("Text", "GetRangeExtents", "iiu", (INT_MAX - 1, INT_MAX, 0)),
    ("Text", "GetRangeExtents", "iiu", (0, -1, 1)),
    ("Text", "GetCharacterExtents", "iu", (INT_MAX, 0)),
    ("Text", "GetCharacterExtents", "iu", (INT_MIN, 1)),
    ("Text", "GetText", "ii", (0, INT_MAX)),
    ("Text", "GetText", "ii", (INT_MAX, INT_MIN)),
    ("Text", "GetTextAtOffset", "iu", (INT_MAX, 2)),
    ("Text", "GetTextBeforeOffset", "iu", (INT_MIN, 0)),
    ("Text", "GetTextAfterOffset", "iu", (INT_MAX, 4)),
    # At the end (-1): the word and the sentence that end there.
    ("Text", "GetTextAtOffset", "iu", (-1, 1)),
    ("Text", "GetTextAtOffset", "iu", (-1, 4)),
    ("Text", "GetTextBeforeOffset", "iu", (-1, 2)),
    ("Text", "GetTextAfterOffset", "iu", (-1, 3)),
    ("Text", "GetCharacterAtOffset", "i", (INT_MAX,)),
    ("Text", "GetAttributes", "i", (INT_MIN,)),
    ("Text", "GetOffsetAtPoint", "iiu", (INT_MAX, INT_MIN, 0)),
    ("Text", "SetCaretOffset", "i", (INT_MAX,)),
    ("Text", "SetSelection", "iii", (0, INT_MIN, INT_MAX)),
    ("Text", "AddSelection", "ii", (INT_MAX, INT_MIN)),
    ("Text", "RemoveSelection", "i", (INT_MAX,)),
]

# Calls without the arguments they take, which the toolkit's bridge would read all the
# same: refused as malformed.
MALFORMED_CALLS = [
    ("Text", "GetText", "", ()),
    ("Text", "GetRangeExtents", "s", ("0",)),
    ("EditableText", "InsertText", "s", ("12",)),
    ("Accessible", "GetChildAtIndex", "", ()),
    ("Component", "GetExtents", "", ()),
    ("EditableText", "CopyText", "", ()),  # asked of texts that cannot be edited too
    ("org.freedesktop.DBus.Properties", "Get", "s", ("org.a11y.atspi.Accessible",)),
    ("org.freedesktop.DBus.Properties", "GetAll", "s", ("org.a11y.atspi.Accessible",)),
    ("Application", "SetId", "", ()),  # the application's own: asked of it alone
]

# (interface, method, signature, arguments, the box's text after it), in order, from
# an empty box.
EDITING_CALLS = [
    ("EditableText", "InsertText", "isi", (0, "12", 1000), "12"),
    ("EditableText", "InsertText", "isi", (INT_MAX, "3", INT_MAX), "123"),
    ("EditableText", "InsertText", "isi", (INT_MIN, "0", -1), "0123"),
    ("EditableText", "InsertText", "isi", (1, "45", 1), "04123"),
    ("EditableText", "DeleteText", "ii", (INT_MIN, 1), "4123"),
    ("EditableText", "DeleteText", "ii", (3, INT_MAX), "412"),
    ("EditableText", "DeleteText", "ii", (INT_MAX, INT_MIN), "412"),
]


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def call(bus, control, interface, method, signature, arguments, refused=False):
    """Makes the call; returns what it was and the seconds it took. Fails past the
    deadline, and on an error unless the call is to be refused as malformed."""
    what = "%s.%s%r on %s" % (interface, method, arguments, control.label)
    began = time.monotonic()
    try:
        bus.call_sync(control.accessible.app.bus_name, control.accessible.path,
                      interface if "." in interface else "org.a11y.atspi." + interface, method,
                      GLib.Variant("(%s)" % signature, arguments) if signature else None,
                      None, Gio.DBusCallFlags.NONE, int(DEADLINE * 1000), None)
    except GLib.Error as error:
        if not (refused and ("InvalidArgs" in error.message or
                             "UnknownInterface" in error.message)):
            raise Failure("%s: %s after %.1f s" % (what, error.message,
                                                   time.monotonic() - began)) from None
    else:
        if refused:
            raise Failure("%s was answered, not refused" % what)
    return what, time.monotonic() - began


# (menu button, caption, the text's name, whether it is edited, the button back).
TEXTS = [
    ("Length", LENGTH, "Miles", True, "Menu"),
    ("Settings", SETTINGS, "Decimal places number", True, "OK"),
    ("Help", HELP, "Help text", False, "OK"),
]


def test_hostile_offsets_and_lengths_are_answered_at_once_and_bring_only_the_sent_text(run):
    program = run.start()
    to_main_menu(program)
    bus = accessibility_bus()
    slowest = ("", 0.0)

    def timed(control, interface, method, signature, arguments, refused=False):
        nonlocal slowest
        what, took = call(bus, control, interface, method, signature, arguments, refused)
        if took > slowest[1]:
            slowest = (what, took)

    for button, caption, name, edited, back in TEXTS:
        window = open_window(program, program.window(MAIN_MENU), button, caption)
        text = window.control(name)
        if edited:
            timed(text, "EditableText", "SetTextContents", "s", ("",))
            text.wait_text("")
            for interface, method, signature, arguments, expected in EDITING_CALLS:
                timed(text, interface, method, signature, arguments)
                try:
                    text.wait_text(expected, timeout=2)
                except Failure as failure:
                    raise Failure("after %s.%s%r: %s" % (interface, method, arguments,
                                                         failure)) from None
        before = text.text()
        for reading in READING_CALLS:
            timed(text, *reading)
        for malformed in MALFORMED_CALLS[:-1]:
            timed(text, *malformed, refused=True)
        text.wait_text(before, timeout=2)
        window.button(back).click()
        program.wait_closed(caption)
    application = Control(program, program.app(), "the application")
    for malformed in MALFORMED_CALLS:
        timed(application, *malformed, refused=True)
    print("  slowest: %s, %.3f s" % slowest)
