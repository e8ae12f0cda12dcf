"""Drives the real Quantora program as a user and a screen reader would.

Windows are found by caption and controls by accessible name through AT-SPI; clicks and
key presses are real X input, synthesised with XTest by the AT-SPI registry. Nothing
here sleeps for a fixed time: every step waits for the condition it needs, and a step
that times out says what it waited for and what the screen showed.
"""

import contextlib
import os
import subprocess
import time

import gi
import Xlib.display
import Xlib.error
from Xlib import X

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEFAULT_TIMEOUT = 10.0
POLL = 0.02


class Failure(AssertionError):
    pass


def wait_until(what, probe, timeout=DEFAULT_TIMEOUT, screen=None, last=None):
    """Polls probe() until it returns something truthy and returns that. On timeout
    raises Failure naming `what`, what last() (else the probe) last gave and, if given,
    screen()."""
    deadline = time.monotonic() + timeout
    seen = None
    while True:
        try:
            seen = probe()
        except GLib.Error as error:  # the tree changed under us: look again
            seen = "error: %s" % error.message
        else:
            if seen:
                return seen
        if time.monotonic() >= deadline:
            if last is not None:
                try:
                    seen = last()
                except Exception as error:  # describing must not hide the real failure
                    seen = "(unreadable: %s)" % error
            message = "timed out after %.1fs waiting for %s; it showed %r" % (timeout, what, seen)
            if screen is not None:
                message += "\n" + screen()
            raise Failure(message)
        time.sleep(POLL)


def _states(accessible):
    try:
        return accessible.get_state_set()
    except GLib.Error:
        return None


def _showing(accessible):
    states = _states(accessible)
    return states is not None and states.contains(Atspi.StateType.SHOWING)


def _children(accessible):
    try:
        count = accessible.get_child_count()
    except GLib.Error:
        return []
    out = []
    for i in range(count):
        try:
            child = accessible.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            out.append(child)
    return out


def _descendants(accessible):
    stack = list(reversed(_children(accessible)))
    while stack:
        node = stack.pop()
        yield node
        stack.extend(reversed(_children(node)))


def _text_of(accessible):
    """The text a control shows: its editable text, else its accessible name."""
    try:
        text = accessible.get_text_iface()
    except GLib.Error:
        text = None
    if text is not None:
        try:
            return Atspi.Text.get_text(text, 0, -1)
        except GLib.Error:
            pass
    return accessible.get_name()


# Keys --------------------------------------------------------------------------------

KEYSYMS = {"Return": 0xFF0D, "Tab": 0xFF09, "Insert": 0xFF63, "End": 0xFF57, "Left": 0xFF51,
           "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "space": 0x0020, "KP_Add": 0xFFAB}
SHIFT = Atspi.ModifierType.SHIFT
CONTROL = Atspi.ModifierType.CONTROL


@contextlib.contextmanager
def _holding(modifiers):
    mask = 0
    for modifier in modifiers:
        mask |= 1 << modifier
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    try:
        yield
    finally:
        if mask:
            Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def type_text(text):
    """Types text as a user would, one key press per character."""
    for ch in text:
        if ch == "\n":
            press("Return")
        else:
            Atspi.generate_keyboard_event(0, ch, Atspi.KeySynthType.STRING)


def press(key, modifiers=()):
    """Presses a named key (KEYSYMS), holding the modifiers (SHIFT, CONTROL) down."""
    with _holding(modifiers):
        Atspi.generate_keyboard_event(KEYSYMS[key], None, Atspi.KeySynthType.SYM)


def press_with_control(ch):
    with _holding([CONTROL]):
        Atspi.generate_keyboard_event(0, ch, Atspi.KeySynthType.STRING)


def click_at(x, y, event="b1c"):
    """A real mouse event at a screen point: "b1c" a left click, "b1d" a double click,
    "b2c" a middle click, "abs" the pointer moved there."""
    Atspi.generate_mouse_event(x, y, event)


# The X server's side ---------------------------------------------------------------------

_x = None


def _display():
    global _x
    if _x is None:
        _x = Xlib.display.Display()
    return _x


def program_windows(pid):
    """The mapped top-level windows of process pid, as (window, depth): depth 0 for a
    child of the root window, more under a window manager, where a program's window sits
    inside the manager's frame, a child or grandchild of the root. A window that goes
    while it is looked at is left out."""
    x = _display()
    pid_atom = x.intern_atom("_NET_WM_PID")
    found = []

    def visit(window, depth):
        try:
            if window.get_attributes().map_state != X.IsViewable:
                return
            owner = window.get_full_property(pid_atom, X.AnyPropertyType)
            if owner is None:
                if depth < 2:
                    for child in window.query_tree().children:
                        visit(child, depth + 1)
                return
            if owner.value[0] == pid:
                found.append((window, depth))
        except Xlib.error.XError:  # gone while we looked
            return

    for window in x.screen().root.query_tree().children:
        visit(window, 0)
    return found


def mapped_windows(pid):
    """Places (x, y, width, height) of the top-level windows of process pid that the X
    server has mapped. The accessibility tree tells what the program has shown; a click
    reaches a window only once the X server has mapped it, which may come a moment later,
    and likewise a window the program has closed may still cover others for a moment."""
    root = _display().screen().root
    places = set()
    for window, depth in program_windows(pid):
        try:
            g = window.get_geometry()
            at = window.translate_coords(root, 0, 0) if depth else None
        except Xlib.error.XError:  # gone while we looked
            continue
        x, y = (-at.x, -at.y) if at is not None else (g.x, g.y)
        places.add((x, y, g.width, g.height))
    return places


def _place(accessible):
    e = accessible.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    return (e.x, e.y, e.width, e.height)


# The program ---------------------------------------------------------------------------


class Control:
    def __init__(self, program, accessible, label):
        self.program = program
        self.accessible = accessible
        self.label = label

    def extents(self):
        return self.accessible.get_component_iface().get_extents(Atspi.CoordType.SCREEN)

    def click(self, dx=None, dy=None, event="b1c"):
        """A real left click (or another event of click_at's), at the centre or at
        (dx, dy) from the top-left corner."""
        box = self.extents()
        x = box.x + (box.width // 2 if dx is None else dx)
        y = box.y + (box.height // 2 if dy is None else dy)
        click_at(x, y, event)

    def focused(self):
        states = _states(self.accessible)
        return states is not None and states.contains(Atspi.StateType.FOCUSED)

    def focus(self):
        """Clicks into the control and waits until it has the keyboard focus."""
        self.click()
        self.program.wait("%s to have the keyboard focus" % self.label, self.focused)

    def text(self):
        return _text_of(self.accessible)

    def name(self):
        return self.accessible.get_name()

    def value(self):
        return self.accessible.get_value_iface().get_current_value()

    def checked(self):
        states = _states(self.accessible)
        return states is not None and states.contains(Atspi.StateType.CHECKED)

    def wait_text(self, expected, timeout=DEFAULT_TIMEOUT):
        return self.program.wait(
            "%s to show %r" % (self.label, expected),
            lambda: self.text() == expected or None,
            timeout,
            last=self.text,
        )


class Window:
    def __init__(self, program, accessible, caption):
        self.program = program
        self.accessible = accessible
        self.caption = caption

    def _find(self, match, what, timeout):
        def probe():
            for node in _descendants(self.accessible):
                try:
                    if match(node):
                        return node
                except GLib.Error:
                    continue
            return None

        node = self.program.wait("%s in the window %r" % (what, self.caption), probe, timeout)
        return Control(self.program, node, "%s in %r" % (what, self.caption))

    def control(self, name, role=None, timeout=DEFAULT_TIMEOUT):
        what = "the %s %r" % (role or "control", name)
        return self._find(
            lambda n: n.get_name() == name and (role is None or n.get_role_name() == role),
            what,
            timeout,
        )

    def button(self, name, timeout=DEFAULT_TIMEOUT):
        return self.control(name, "push button", timeout)

    def box(self, name, timeout=DEFAULT_TIMEOUT):
        """A unit box or other editable text, by accessible name."""
        return self._find(
            lambda n: n.get_name() == name and n.get_text_iface() is not None
            and n.get_role_name() != "label",
            "the text box %r" % name,
            timeout,
        )

    def described(self, description, timeout=DEFAULT_TIMEOUT):
        return self._find(
            lambda n: n.get_description() == description,
            "the control described as %r" % description,
            timeout,
        )

    def showing(self):
        return _showing(self.accessible)

    def extents(self):
        return self.accessible.get_component_iface().get_extents(Atspi.CoordType.SCREEN)


class _Started:
    """What Program asks of its process, for a process another program started (the
    desktop-search service starts Quantora): looked up by its id, never waited for."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        try:
            with open("/proc/%d/stat" % self.pid) as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            state = "X"
        if state in ("Z", "X"):
            self.returncode = "unknown: its parent was not this test"
        return self.returncode

    def kill(self):
        try:
            os.kill(self.pid, 9)
        except ProcessLookupError:
            pass

    def wait(self, timeout=None):
        deadline = time.monotonic() + (timeout or DEFAULT_TIMEOUT)
        while self.poll() is None:
            if time.monotonic() >= deadline:
                raise subprocess.TimeoutExpired("pid %d" % self.pid, timeout)
            time.sleep(POLL)
        return self.returncode


class Program:
    """One run of the program, in a working directory of its own."""

    @classmethod
    def adopt(cls, pid, output_path, timeout=DEFAULT_TIMEOUT):
        """The run of the program that another program started as process pid, with its
        output going to output_path."""
        program = cls.__new__(cls)
        program.cwd = None
        program.timeout = timeout
        program.stderr_path = output_path
        program._stderr = open(output_path, "ab")
        program.process = _Started(pid)
        program._app = None
        program._places = {}
        return program

    def __init__(self, binary, cwd, timeout=DEFAULT_TIMEOUT, args=(), env=None):
        """Starts binary with args in cwd; env, when given, is its whole environment."""
        self.cwd = cwd
        self.timeout = timeout
        self.stderr_path = os.path.join(cwd, "..", os.path.basename(cwd) + ".stderr")
        self._stderr = open(self.stderr_path, "wb")
        self.process = subprocess.Popen(
            [binary, *args], cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=self._stderr,
            stderr=subprocess.STDOUT)
        self._app = None
        self._places = {}

    # Waiting and describing.

    def wait(self, what, probe, timeout=None, last=None):
        def checked():
            value = probe()
            if not value and self.process.poll() is not None:
                raise Failure("the program ended (exit status %s) while waiting for %s\n%s"
                              % (self.process.returncode, what, self.output()))
            return value

        return wait_until(what, checked, timeout or self.timeout, screen=self.screen, last=last)

    def output(self, limit=4000):
        self._stderr.flush()
        try:
            with open(self.stderr_path, "rb") as f:
                data = f.read()
        except OSError:
            return ""
        text = data[-limit:].decode("utf-8", "replace")
        return "program output:\n" + text if text else "program output: (none)"

    def screen(self):
        """What the screen shows: every showing window with its controls and texts."""
        lines = ["the screen showed:"]
        try:
            windows = self._showing_windows()
        except Exception as error:
            return "the screen could not be read: %s" % error
        if not windows:
            lines.append("  (no window of the program)")
        for accessible in windows:
            lines.append("  window %r" % accessible.get_name())
            for node in _descendants(accessible):
                try:
                    if not _showing(node):
                        continue
                    role = node.get_role_name()
                    name = node.get_name()
                    if role in ("filler", "panel") and not name:
                        continue  # the insides of a control, with nothing to read
                    text = _text_of(node)
                    if len(text) > 80:
                        text = text[:80] + "... (%d characters)" % len(text)
                    shown = "%r = %r" % (name, text) if text != name else repr(text)
                    desc = node.get_description()
                    lines.append("    %s %s%s" % (role, shown, " (%s)" % desc if desc else ""))
                except GLib.Error:
                    continue
        return "\n".join(lines)

    # The accessibility tree.

    def app(self):
        if self._app is not None:
            return self._app

        def probe():
            desktop = Atspi.get_desktop(0)
            for app in _children(desktop):
                try:
                    if app.get_process_id() == self.process.pid:
                        return app
                except GLib.Error:
                    continue
            return None

        app = self.wait("the program to appear on the accessibility bus", probe)
        # Read everything afresh from the program, never from a cache of earlier answers.
        app.set_cache_mask(Atspi.Cache.NONE)
        self._app = app
        return app

    def _showing_windows(self):
        return [w for w in _children(self.app()) if _showing(w)]

    def window_captions(self):
        return [w.get_name() for w in self._showing_windows()]

    def window(self, caption, timeout=None, on_x=True):
        """The showing window with this caption; on_x=False for a program on a Wayland
        display, where the X server has no window to wait for."""
        def probe():
            for w in self._showing_windows():
                if w.get_name() == caption:
                    return w
            return None

        accessible = self.wait("the window %r" % caption, probe, timeout)
        if not on_x:
            return Window(self, accessible, caption)
        # Read afresh each time: a window manager may move the window after it shows, and
        # the program learns its new place only then.
        place = [None]

        def mapped_where_it_says():
            place[0] = _place(accessible)
            return place[0] in mapped_windows(self.process.pid)

        self.wait("the X server to map the window %r where it says it is" % caption,
                  mapped_where_it_says, timeout,
                  last=lambda: (place[0], sorted(mapped_windows(self.process.pid))))
        self._places[caption] = place[0]
        return Window(self, accessible, caption)

    def wait_closed(self, caption, timeout=None):
        self.wait("the window %r to close" % caption,
                  lambda: caption not in self.window_captions(), timeout)
        place = self._places.pop(caption, None)
        if place is None:
            return

        def unmapped():
            still_shown = {_place(w) for w in self._showing_windows()}
            return place in still_shown or place not in mapped_windows(self.process.pid)

        self.wait("the X server to unmap the window %r at %r" % (caption, place), unmapped,
                  timeout, last=lambda: sorted(mapped_windows(self.process.pid)))

    # The process.

    def wait_exit(self, timeout=None):
        try:
            return self.process.wait(timeout or self.timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %.1fs\n%s"
                          % (timeout or self.timeout, self.screen())) from None

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._stderr.close()
