"""What the end-to-end tests share: the captions of the windows they use most (from
e2e/facts.py), a run of the program in a fresh working directory, and the steps a user
takes (to the main menu, open a window, type into a box and press Enter, the clipboard,
the settings file)."""

import os
import subprocess
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from driver import Failure, Program, _descendants, press, type_text, wait_until  # noqa: E402
from facts import MENU_BUTTONS, caption  # noqa: E402

START_SCREEN = caption("Form8")
MAIN_MENU = caption("Form1")
LENGTH = caption("Form2")
TEMPERATURE = caption("Form11")
CALCULATOR = caption("form9")
SETTINGS = caption("Form7")
VELOCITY = caption("Form12")
HELP = caption("Form16")
INFO = caption("Form3")

DEFAULT_SETTINGS_FILE = b'"0.00000",5,0,1\r\n'


class Run:
    """What a test gets: a way to start the program, and clean-up afterwards."""

    def __init__(self, binary, root):
        self.binary = binary
        self.root = root
        self.programs = []
        self.helpers = []

    def start(self, settings=None, env=None, args=(), cwd=None, unset=()):
        """Starts the program with args in cwd (a new empty directory unless given), with
        the session's environment less the variables in unset, and env added to it."""
        if cwd is None:
            cwd = tempfile.mkdtemp(prefix="cwd.", dir=self.root)
        if settings is not None:
            with open(os.path.join(cwd, "settings.qu"), "wb") as f:
                f.write(settings)
        environment = None
        if env is not None or unset:
            environment = {k: v for k, v in os.environ.items() if k not in unset}
            environment.update(env or {})
        program = Program(self.binary, cwd, args=list(args), env=environment)
        self.programs.append(program)
        return program

    def finish(self):
        for process in self.helpers:
            if process.poll() is None:
                process.kill()
                process.wait()
        for program in self.programs:
            program.stop()


# Steps shared by the tests ---------------------------------------------------------------


def to_main_menu(program):
    start = program.window(START_SCREEN)
    start.button("OK").click()
    menu = program.window(MAIN_MENU)
    program.wait_closed(START_SCREEN)
    return menu


def open_window(program, menu, button, caption):
    menu.button(button).click()
    return program.window(caption)


MOST_TABS = 40  # more than any window has controls


def focused_in(window):
    """The control of the window that has the keyboard focus, if one has."""
    for node in _descendants(window.accessible):
        states = node.get_state_set()
        if states is not None and states.contains(Atspi.StateType.FOCUSED):
            return node
    return None


def tab_to(program, window, name, role=None):
    """Presses Tab until the named control has the focus, as a user who cannot see would
    go, and returns the control."""
    target = window.control(name, role)
    for _ in range(MOST_TABS):
        if target.focused():
            return target
        before = program.wait("some control of %r to have the focus" % window.caption,
                              lambda: focused_in(window))
        press("Tab")
        program.wait("the focus to leave %r" % before.get_name(),
                     lambda: focused_in(window) not in (None, before) or target.focused())
    raise Failure("Tab never reached %r in %r" % (name, window.caption))


def enter(window, box_name, text):
    """Clicks into a unit box, types the text and presses Enter."""
    box = window.box(box_name)
    box.focus()
    type_text(text)
    box.wait_text(text)
    press("Return")
    return box


def clipboard(selection="clipboard"):
    """What the clipboard (or "primary", the selection) holds, as another client reads it."""
    result = subprocess.run(["xclip", "-selection", selection, "-o"], capture_output=True,
                            timeout=10)
    return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None


def own_clipboard(run, text, selection="clipboard"):
    """Puts text on the clipboard (or "primary", the selection) from another client, as
    another program would; returns that client's process."""
    process = subprocess.Popen(["xclip", "-selection", selection, "-quiet", "-i"],
                               stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    run.helpers.append(process)
    process.stdin.write(text.encode())
    process.stdin.close()
    wait_until("the %s to hold the %d characters" % (selection, len(text)),
               lambda: clipboard(selection) == text)
    return process


def read_file(path):
    """The file's bytes, or None while it does not exist."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def settings_file(program):
    return read_file(os.path.join(program.cwd, "settings.qu"))


def ok_and_quit(program, settings):
    """Closes the Settings window with OK, quits from the main menu and expects status 0."""
    settings.button("OK").click()
    program.window(MAIN_MENU).button("Quit").click()
    expect_exit_0(program)


def expect_equal(what, expected, actual):
    if expected != actual:
        raise Failure("%s: expected %r, got %r" % (what, expected, actual))


def expect_exit_0(program):
    status = program.wait_exit()
    if status != 0:
        raise Failure("expected exit status 0, got %s\n%s" % (status, program.output()))


def calculator_readout(calculator):
    """The readout: described as "Readout", and while its text does not fit, as
    "Readout" and the whole text."""
    return calculator._find(
        lambda n: n.get_description() == "Readout" or n.get_description().startswith("Readout "),
        "the readout", None)
