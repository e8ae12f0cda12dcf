"""The program under window managers that draw title-bar buttons of their own: openbox,
which ignores the hints that take buttons away, and icewm, which honours them. No button
they show does nothing: a close request on a window without a close box does what its
OK does; sizable windows still refuse to be maximized and fixed ones keep their size."""

import subprocess

from Xlib import Xatom

from driver import Failure, wait_until
from steps import (CALCULATOR, HELP, INFO, MAIN_MENU, SETTINGS, START_SCREEN, open_window,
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
        settings.box("Decimal places number").wait_text("5")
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


def test_fixed_windows_and_the_main_menu_offer_no_maximize(run):
    """The calculator and Help say so by their fixed size, which both window managers
    honour; the main menu, which never maximizes either, by giving up resizing where the
    window manager offers maximize to every resizable window (openbox)."""
    maximize = {"MAXIMIZE_HORZ", "MAXIMIZE_VERT"}

    def test(wm):
        program = run.start()
        pid = program.process.pid
        program.window(START_SCREEN).button("OK").click()
        menu = program.window(MAIN_MENU)
        # Help last: it covers the main menu.
        for caption, button in ((MAIN_MENU, None), (CALCULATOR, "Calculator"), (HELP, "Help")):
            if button is not None:
                open_window(program, menu, button, caption)
            window = wm.client(pid, caption)

            def offers_none():
                actions = wm.actions(window)
                return actions and not (actions & maximize) and {"MOVE", "CLOSE"} <= actions

            program.wait("%r to offer no maximize, and to be moved and closed" % caption,
                         offers_none, last=lambda: sorted(wm.actions(window)))
            if caption != HELP and "MINIMIZE" not in wm.actions(window):
                raise Failure("%r can no longer be minimized" % caption)
            # A window manager that honours the hints keeps the main menu resizable.
            if caption == MAIN_MENU and wm.name == "icewm" and "RESIZE" not in wm.actions(window):
                raise Failure("the main menu cannot be resized under icewm: %r"
                              % sorted(wm.actions(window)))
    under_each_window_manager(run, test)


# Message box titles ----------------------------------------------------------------------

# The desktops a message box title is checked on: Xft.dpi in the X resources, as a
# desktop's settings set it (Qt, openbox and icewm read it when they start), or none, as
# in a bare window manager session, where the window manager draws its titles at the X
# server's own dpi (its size in pixels over its size in millimetres) and Qt its fonts at
# 96 dpi; on this server's own 100 dpi, and on a screen of 144 dpi.
TITLE_DESKTOPS = [
    ("Xft.dpi 96", 96, None),
    ("Xft.dpi 120", 120, None),
    ("Xft.dpi 144", 144, None),
    ("no Xft.dpi at the server's own dpi", None, None),
    ("no Xft.dpi on a 144-dpi screen", None, 144),
    ("Xft.dpi 144 on a 144-dpi screen", 144, 144),
]


def clear_dpi(x, root):
    root.delete_property(x.intern_atom("RESOURCE_MANAGER"))
    x.sync()


class ScreenDpi:
    """The X server's screen told to be of `dpi` for the span of a test, through RandR's
    screen size in millimetres, as a monitor of that density makes it; its own size after."""

    def __init__(self, x, dpi):
        from Xlib.ext import randr
        self.x, self.randr = x, randr
        screen = x.screen()
        self.size = (screen.width_in_pixels, screen.height_in_pixels)
        self.mms = (screen.width_in_mms, screen.height_in_mms)
        if dpi is not None:
            self.set(tuple(round(p * 25.4 / dpi) for p in self.size))

    def set(self, mms):
        self.randr.set_screen_size(self.x.screen().root, self.size[0], self.size[1], *mms)
        self.x.sync()

    def restore(self):
        self.set(self.mms)


def title_band(wm, window):
    """A settled screenshot of the window's title bar."""
    from test_desktops import Shot

    def settled():
        (x, y, w, _), (_, _, top, _) = wm.frame(window)
        shot = Shot((x, y, w, top))
        again = Shot((x, y, w, top))
        return shot if shot.pixels == again.pixels else None

    return wait_until("the title bar of 0x%x to settle" % window.id, settled)


def ink_mask(shot):
    """Which pixels of a title bar differ from its commonest colour."""
    background = shot.commonest()
    return [[sum(abs(a - b) for a, b in zip(shot.pixel(x, y), background)) > 96
             for x in range(shot.width)] for y in range(shot.height)]


def reference_title(wm, title):
    """The title as the window manager writes it on a window wide enough for any title,
    made active as a message box is: the pixels of its text alone (the columns that differ
    from the same window without a title)."""
    from Xlib import X
    window = wm.root.create_window(100, 100, 900, 60, 0, wm.x.screen().root_depth,
                                   X.InputOutput, X.CopyFromParent,
                                   background_pixel=wm.x.screen().white_pixel)
    utf8 = wm.atom("UTF8_STRING")
    try:
        def name(text):
            window.set_wm_name(text)
            window.change_property(wm.atom("_NET_WM_NAME"), utf8, 8, text.encode())
            wm.x.sync()

        name(title)
        window.map()
        wm.x.sync()
        def framed():
            if wm.prop(window, "_NET_FRAME_EXTENTS"):
                return True
            # A manager that has only just started may pass over the first request.
            window.map()
            wm.x.sync()
            return False

        wait_until("%s to frame the reference window" % wm.name, framed)
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        window.configure(stack_mode=X.Above)
        wm.x.sync()
        with_title = title_band(wm, window)
        name(" ")  # no title at all is "Unnamed Window" to openbox
        without = wait_until("the title to go", lambda: (lambda s: s if s.pixels != with_title.pixels else None)(title_band(wm, window)))
    finally:
        window.destroy()
        wm.x.sync()
    columns = [x for x in range(with_title.width)
               if any(with_title.pixel(x, y) != without.pixel(x, y) for y in range(with_title.height))]
    if not columns:
        raise Failure("%s draws no title on the reference window" % wm.name)
    mask = ink_mask(with_title)
    left, right = min(columns), max(columns)
    return [row[left:right + 1] for row in mask]


def shows_whole(band, text):
    """Whether the text's pixels stand somewhere in the title bar, each as it is drawn on
    a window wide enough for it."""
    mask = ink_mask(band)
    rows = min(len(mask), len(text))
    width = len(text[0])
    total = rows * width
    for offset in range(0, len(mask[0]) - width + 1):
        same = sum(mask[y][offset + x] == text[y][x] for y in range(rows) for x in range(width))
        if same >= 0.97 * total:
            return True
    return False


def test_message_box_titles_are_whole_under_openbox_and_icewm_at_every_dpi(run):
    import Xlib.display
    from driver import press, type_text
    from steps import MENU_BUTTONS
    for desktop, xft_dpi, screen_dpi in TITLE_DESKTOPS:
        x = Xlib.display.Display()
        screen = ScreenDpi(x, screen_dpi)
        if xft_dpi is not None:
            x.screen().root.change_property(x.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8,
                                            b"Xft.dpi:\t%d\n" % xft_dpi)
            x.sync()

        def test(wm):
            text = reference_title(wm, CALCULATOR)
            # Above 96 dpi Qt scales the windows, and their places as the accessibility
            # tree tells them are no longer the X server's: this goes by keyboard and by
            # the window manager's view.
            program = run.start()
            pid = program.process.pid
            wm.client(pid, START_SCREEN)
            press("Return")  # OK has the focus
            wm.client(pid, MAIN_MENU)
            for _ in range(MENU_BUTTONS.index("Calculator")):  # from Length, which has the focus
                press("Tab")
            press("Return")
            calculator = wm.client(pid, CALCULATOR)
            type_text("1/0=")

            def message_box():
                for window in wm.clients(pid):
                    named = window.get_full_property(wm.atom("_NET_WM_NAME"), 0)
                    if (window.id != calculator.id and named is not None
                            and named.value.decode() == CALCULATOR
                            and wm.prop(window, "_NET_FRAME_EXTENTS")):
                        return window
                return None

            box = wait_until("the message box", message_box)
            band = title_band(wm, box)
            (_, _, width, _), _ = wm.frame(box)
            print("  %s, %s: the message box is %d pixels wide, its title %d"
                  % (wm.name, desktop, width, len(text[0])))
            if not shows_whole(band, text):
                raise Failure("with %s the message box (%d pixels wide) does not show its "
                              "title %r whole" % (desktop, width, CALCULATOR))
            press("Return")
        try:
            under_each_window_manager(run, test)
        finally:
            clear_dpi(x, x.screen().root)
            screen.restore()
            x.close()
