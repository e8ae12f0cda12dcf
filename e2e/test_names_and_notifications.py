"""The program's accessibility tree as a screen reader meets it: names as they read aloud,
a notification in every window that says results, and no chatter from boxes that nobody
is reading (a screen reader would speak their selections going: "Text unselected.")."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from driver import DEFAULT_TIMEOUT, Failure, _descendants, press, type_text  # noqa: E402
from facts import caption  # noqa: E402
from steps import (CALCULATOR, LENGTH, MAIN_MENU, SETTINGS, TEMPERATURE, VELOCITY,  # noqa: E402
                   enter, expect_equal, open_window, to_main_menu)

# The main menu's button and the window it opens.
CONVERTERS = [("Length", LENGTH), ("Mass", caption("Form5")), ("Time", caption("Form10")),
              ("Volume", caption("Form4")), ("Area", caption("Form6")),
              ("Temperature", TEMPERATURE), ("Velocity", VELOCITY),
              ("Energy & Power", caption("Form14")), ("Pressure", caption("Form15"))]


def notification_of(window):
    for node in _descendants(window.accessible):
        if node.get_role_name() == "notification":
            return node
    return None


def leave(window, program):
    """Back to the main menu by the window's own button, so that the menu is on top."""
    window.button("OK" if window.caption in (CALCULATOR, SETTINGS) else "Menu").click()
    program.wait_closed(window.caption)
    return program.window(MAIN_MENU)


def test_names_read_without_the_blanks_that_only_wrap_captions(run):
    program = run.start()
    menu = to_main_menu(program)
    velocity = open_window(program, menu, "Velocity", VELOCITY)
    velocity.box("Centimeters/Second")
    velocity.control("Centimeters/Second:", "label")
    energy = open_window(program, leave(velocity, program), "Energy & Power", caption("Form14"))
    energy.box("Kilowatt-hours")
    pressure = open_window(program, leave(energy, program), "Pressure", caption("Form15"))
    pressure.box("Pound/square inch")
    pressure.box("Dyne/square cm")
    # A "-" that stands alone keeps its blanks.
    calculator = open_window(program, leave(pressure, program), "Calculator", CALCULATOR)
    calculator.button("- x")
    # The scroll bar is named for what it sets; a screen reader adds "scroll bar" itself.
    settings = open_window(program, leave(calculator, program), "Settings", SETTINGS)
    bar = settings.control("Decimal places", "scroll bar")
    expect_equal("the scroll bar's position", 5.0, bar.value())
    settings.box("Decimal places number").wait_text("5")


def test_every_window_that_says_results_holds_a_notification(run):
    program = run.start()
    menu = to_main_menu(program)
    for button, caption in CONVERTERS + [("Calculator", CALCULATOR), ("Settings", SETTINGS)]:
        window = open_window(program, menu, button, caption)
        notification = program.wait("a notification in %r" % caption,
                                    lambda: notification_of(window))
        if caption == CALCULATOR:
            # The readout is away from the focus: it is said as the window opens.
            program.wait("the notification to say the readout",
                         lambda: notification.get_name() == "Readout 0." and
                         notification.get_state_set().contains(Atspi.StateType.SHOWING),
                         last=notification.get_name)
            menu = leave(window, program)
            continue
        # Nothing to say yet: it is not showing, and it never takes the focus.
        states = notification.get_state_set()
        if states.contains(Atspi.StateType.SHOWING) or states.contains(Atspi.StateType.FOCUSABLE):
            raise Failure("the notification of %r is showing or focusable before it has "
                          "said anything" % caption)
        if caption != LENGTH:
            menu = leave(window, program)
            continue
        enter(window, "Miles", "1")
        program.wait("the notification to say the conversion",
                     lambda: notification.get_name().startswith("1 Miles.") and
                     "Feet 5280.00000" in notification.get_name() and
                     notification.get_state_set().contains(Atspi.StateType.SHOWING),
                     last=notification.get_name)
        menu = leave(window, program)


class Events:
    """The text events of the program, as a screen reader receives them."""

    TYPES = ["object:text-selection-changed", "object:text-changed", "object:text-caret-moved",
             "object:state-changed:focused"]

    def __init__(self, program):
        self.pid = program.process.pid
        self.seen = []
        self.listener = Atspi.EventListener.new(self._heard)
        for kind in self.TYPES:
            self.listener.register(kind)

    def _heard(self, event):
        try:
            if event.source.get_process_id() != self.pid:
                return
            role = event.source.get_role_name()
            name = event.source.get_name()
        except GLib.Error:
            role, name = "?", "?"
        self.seen.append((event.type, role, name, event.detail1))

    def pump_until(self, what, probe, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        context = GLib.MainContext.default()
        while not probe():
            while context.iteration(False):
                pass
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for %s; events: %r" % (what, self.seen[-20:]))
            time.sleep(0.02)

    def mark(self):
        return len(self.seen)

    def focus_on(self, name, since):
        return any(kind.startswith("object:state-changed:focused") and detail and got == name
                   for kind, _, got, detail in self.seen[since:])

    def close(self):
        for kind in self.TYPES:
            self.listener.deregister(kind)


def test_boxes_nobody_is_reading_send_no_selection_or_text_events(run):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    enter(length, "Miles", "1")
    events = Events(program)
    try:
        # Tab through boxes with values: each is selected as the focus reaches it.
        start = events.mark()
        for _ in range(3):
            press("Tab")
        events.pump_until("the focus on Light years", lambda: events.focus_on("Light years", start))
        # A conversion from there replaces every box's text, and so every leftover
        # selection, but the focused box's alone is told.
        start = events.mark()
        type_text("1")
        press("Return")
        notification = notification_of(length)
        program.wait("the conversion from Light years",
                     lambda: notification.get_name().startswith("1 Light years."),
                     last=notification.get_name)
        press("Tab")  # a later event: everything before it has arrived
        events.pump_until("the focus on Points", lambda: events.focus_on("Points", start))
        told = {(kind, name) for kind, role, name, _ in events.seen[start:]
                if role == "text" and not kind.startswith("object:state-changed")}
        others = {name for _, name in told} - {"Light years"}
        if others:
            raise Failure("boxes without the focus told of changes: %r" % sorted(told))

        # Menu leaves the window: its boxes, cleared as it closes, tell nothing at all.
        start = events.mark()
        length.button("Menu").click()
        program.wait_closed(LENGTH)
        menu = program.window(MAIN_MENU)
        press("Tab")
        events.pump_until("a focus change in the main menu",
                          lambda: any(kind.startswith("object:state-changed:focused") and
                                      role == "push button" and detail
                                      for kind, role, _, detail in events.seen[start:]))
        told = [e for e in events.seen[start:]
                if e[1] == "text" and not e[0].startswith("object:state-changed")]
        expect_equal("events from the closed window's boxes", [], told)
        del menu
    finally:
        events.close()
