"""Pasting while the clipboard and the selection belong to a program that has stopped
answering: a plain owner (xclip) and a clipboard manager (parcellite), each stopped with
SIGSTOP. Every paste path and the opening of every context menu costs one clipboard
timeout at most, in all, and the program answers again right after."""

import os
import signal
import subprocess
import time

import gi
import Xlib.display
import Xlib.error
from Xlib import X

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from driver import (CONTROL, SHIFT, Failure, press, press_with_control, program_windows,
                    wait_until)
from steps import LENGTH, MAIN_MENU, SETTINGS, clipboard, open_window, own_clipboard, to_main_menu
from test_paste import own_selection, then_typed

DEADLINE = 6.0  # one clipboard timeout of 5 s, and a margin
ESCAPE = 0xFF1B
MENU_KEY = 0xFF67


def stopped_xclip(run):
    owners = [own_clipboard(run, "12"), own_selection(run, "34")]
    for owner in owners:
        os.kill(owner.pid, signal.SIGSTOP)
    return owners


def selection_owner(name):
    x = Xlib.display.Display()
    try:
        return x.get_selection_owner(x.intern_atom(name))
    finally:
        x.close()


def stopped_clipboard_manager(run):
    """parcellite keeping the clipboard and the selection after their owner has gone, as
    a clipboard manager does, then stopped."""
    home = os.path.join(os.environ["E2E_WORK"], "parcellite-home")
    config = os.path.join(home, ".config", "parcellite")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "parcelliterc"), "w") as f:
        f.write("use_copy=true\nuse_primary=true\nrestore_empty=true\nsynchronize=false\n"
                "save_history=false\nno_icon=true\n")
    environment = {k: v for k, v in os.environ.items() if k != "XDG_CONFIG_HOME"}
    manager = subprocess.Popen(["parcellite", "-n"], env=dict(environment, HOME=home),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    run.helpers.append(manager)
    # A copy from an owner that serves two requests and goes: parcellite's reading of it,
    # after which it keeps the copy.
    owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-loops", "2", "-i"],
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    run.helpers.append(owner)
    owner.stdin.write(b"12")
    owner.stdin.close()
    wait_until("parcellite to read the copy", lambda: owner.poll() is not None, timeout=15)
    wait_until("parcellite to keep the clipboard", lambda:
               selection_owner("CLIPBOARD") != X.NONE and clipboard() == "12", timeout=15)
    os.kill(manager.pid, signal.SIGSTOP)
    return [manager]


def popup_menu_shown(program):
    """Whether the program shows its context menu: a window of its own that the window
    manager does not frame, standing for another of its windows. Asked of the X server,
    since the toolkit leaves popups out of the accessibility tree's top level."""
    for window, _ in program_windows(program.process.pid):
        try:
            if window.get_attributes().override_redirect and window.get_wm_transient_for():
                return True
        except Xlib.error.XError:  # gone while we looked
            continue
    return False


def context_menu(program, box, choose_paste):
    """Opens the box's context menu with the menu key, chooses Paste by its access key
    where asked to (with nothing that answers on the clipboard, it pastes nothing), and
    closes the menu with Escape."""
    Atspi.generate_keyboard_event(MENU_KEY, None, Atspi.KeySynthType.SYM)
    program.wait("the context menu", lambda: popup_menu_shown(program), timeout=DEADLINE + 2)
    if choose_paste:
        Atspi.generate_keyboard_event(0, "p", Atspi.KeySynthType.STRING)
    if popup_menu_shown(program):
        Atspi.generate_keyboard_event(ESCAPE, None, Atspi.KeySynthType.SYM)
    program.wait("the context menu to close", lambda: not popup_menu_shown(program),
                 timeout=DEADLINE)


PATHS = [
    ("Ctrl+V", lambda program, box: press_with_control("v")),
    ("Shift+Insert", lambda program, box: press("Insert", [SHIFT])),
    ("Ctrl+Shift+Insert", lambda program, box: press("Insert", [CONTROL, SHIFT])),
    ("a middle click", lambda program, box: box.click(event="b2c")),
    ("opening the context menu", lambda program, box: context_menu(program, box, False)),
    ("the context menu's Paste", lambda program, box: context_menu(program, box, True)),
]


def every_path_answers_in_time(program, box, text, order):
    spent = 0.0
    for i, (name, path) in enumerate(order):
        began = time.monotonic()
        path(program, box)
        try:
            text = then_typed(program, box, text, str(i % 10), timeout=DEADLINE + 4)
        except Failure as failure:
            raise Failure("after %s: %s" % (name, failure)) from None
        took = time.monotonic() - began
        spent += took
        print("  %s: answered after %.1f s" % (name, took))
        if took > DEADLINE:
            raise Failure("%s held the window for %.1f s" % (name, took))
    return spent


def with_stopped_owner(run, stop_owner):
    program = run.start()
    length = open_window(program, to_main_menu(program), "Length", LENGTH)
    miles = length.box("Miles")
    owners = stop_owner(run)
    miles.focus()
    # The context menu asks first here, the paste keys in the Settings window.
    spent = every_path_answers_in_time(program, miles, "", PATHS[4:] + PATHS[:4])
    length.button("Menu").click()
    program.wait_closed(LENGTH)
    settings = open_window(program, program.window(MAIN_MENU), "Settings", SETTINGS)
    places = settings.box("Decimal places")
    places.wait_text("5")
    places.focus()
    spent += every_path_answers_in_time(program, places, "5", PATHS)
    # One timeout for the clipboard's owner, one for the selection's, and no more.
    print("  in all: %.1f s" % spent)
    if spent > 2 * DEADLINE + 3:
        raise Failure("the paths waited %.1f s in all" % spent)

    # Once the owner answers again, so does its clipboard: the first paste after asks it
    # without waiting, and a later one pastes.
    for owner in owners:
        os.kill(owner.pid, signal.SIGCONT)
    before = places.text()
    last_try = [0.0]

    def pasted():
        if places.text() == before + "12":
            return True
        if time.monotonic() - last_try[0] > 0.5:
            last_try[0] = time.monotonic()
            press_with_control("v")
        return False

    program.wait("a paste from the owner that answers again", pasted, last=places.text)


def test_every_paste_and_context_menu_waits_once_for_a_stopped_owner(run):
    with_stopped_owner(run, stopped_xclip)


def test_every_paste_and_context_menu_waits_once_for_a_stopped_clipboard_manager(run):
    with_stopped_owner(run, stopped_clipboard_manager)
