"""The program under window managers that draw title-bar buttons of their own: openbox,
which ignores the hints that take buttons away, and icewm, which honours them. No button
they show does nothing: a close request on a window without a close box does what its
OK does; sizable windows still refuse to be maximized and fixed ones keep their size."""

import subprocess

from Xlib import Xatom

from driver import Failure, wait_until
from steps import (CALCULATOR, INFO, MAIN_MENU, SETTINGS, START_SCREEN, open_window,
                   settings_file)
from test_desktops import WindowManager

WINDOW_MANAGERS = ("openbox", "icewm")


def close_request(window):
    """What a window manager's close button sends, as wmctrl sends it: _NET_CLOSE_WINDOW
    to the root window, which the manager turns into WM_DELETE_WINDOW."""
    subprocess.run(["wmctrl", "-i", "-c", "0x%x" % window.id], check=True, timeout=10)


def size_hints(wm, window):
    hints = window.get_wm_normal_hints()
    return (hints.min_width, hints.min_height), (hints.max_width, hints.max_height)


def under_each_window_manager(run, test):
    for name in WINDOW_MANAGERS:
        wm = WindowManager(name)
        try:
            test(wm)
        except Failure as failure:
            raise Failure("under %s: %s" % (name, failure)) from None
        finally:
            for program in run.programs:
                program.stop()
            wm.stop()


def test_close_requests_on_windows_without_close_box_do_what_their_ok_does(run):
    def test(wm):
        program = run.start()
        pid = program.process.pid
        program.window(START_SCREEN)
        close_request(wm.client(pid, START_SCREEN))
        menu = program.window(MAIN_MENU)  # the start screen's OK opens it...
        program.wait_closed(START_SCREEN)

        settings = open_window(program, menu, "Settings", SETTINGS)
        settings.box("Decimal places").wait_text("5")
        close_request(wm.client(pid, SETTINGS))
        program.wait_closed(SETTINGS)
        program.window(MAIN_MENU)
        if settings_file(program) is not None:
            raise Failure("the close request saved the settings; OK saves nothing")

        open_window(program, menu, "Info", INFO)
        close_request(wm.client(pid, INFO))
        program.wait_closed(INFO)
        if not program.alive():
            raise Failure("the program ended")
    under_each_window_manager(run, test)


def test_sizable_windows_refuse_maximize_and_fixed_ones_keep_their_size(run):
    def test(wm):
        program = run.start()
        pid = program.process.pid
        program.window(START_SCREEN).button("OK").click()
        menu = program.window(MAIN_MENU)
        open_window(program, menu, "Settings", SETTINGS)
        settings = wm.client(pid, SETTINGS)
        before = wm.frame(settings)[0]
        wm.maximize(settings)
        maximized = {wm.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                     wm.atom("_NET_WM_STATE_MAXIMIZED_HORZ")}

        def normal_again():
            states = set(wm.prop(settings, "_NET_WM_STATE") or [])
            return not (states & maximized) and wm.frame(settings)[0] == before

        program.wait("the Settings window to stay at its size after a maximize request",
                     normal_again, last=lambda: (wm.frame(settings)[0], before))

        program.window(SETTINGS).button("OK").click()
        program.wait_closed(SETTINGS)
        open_window(program, menu, "Calculator", CALCULATOR)
        least, most = size_hints(wm, wm.client(pid, CALCULATOR))
        if least != most or least[0] <= 0:
            raise Failure("the calculator's size hints are %r to %r: not one fixed size"
                          % (least, most))
    under_each_window_manager(run, test)
