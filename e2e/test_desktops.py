"""The program on desktops other than a bare X server: a dark qt6ct theme with a 14 pt
general font, and the openbox window manager. The windows must look as they do on a
bare server wherever they fix their own look, stay readable where they follow the
desktop, and be framed, placed and sized as they ask."""

import os
import signal
import subprocess

import Xlib.display
import Xlib.error
from Xlib import X

from driver import Failure, press, wait_until
from steps import (CALCULATOR, HELP, LENGTH, MAIN_MENU, MENU_BUTTONS, START_SCREEN, expect_equal,
                   open_window, to_main_menu)

def dark_theme():
    return {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": os.environ["E2E_DARK_THEME_CONFIG"]}


# Screenshots -------------------------------------------------------------------------------


class Shot:
    """What the screen shows within a box (x, y, width, height) in screen pixels."""

    def __init__(self, box):
        self.box = box
        x, y, w, h = box
        data = subprocess.run(["import", "-silent", "-window", "root", "-crop",
                               "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-depth", "8", "ppm:-"],
                              capture_output=True, check=True).stdout
        # P6, width, height, maximum value, each followed by one blank, then the pixels.
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[at + 1:]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def commonest(self, inset=0):
        """The commonest colour within the box less `inset` pixels on each side: the
        background what is drawn there stands on."""
        counts = {}
        for y in range(inset, self.height - inset):
            for x in range(inset, self.width - inset):
                p = self.pixel(x, y)
                counts[p] = counts.get(p, 0) + 1
        return max(counts, key=counts.get)

    def ink_bounds(self, inset):
        """The bounding box of the pixels that differ from the commonest colour, within
        the box less `inset` pixels on each side (a button's bevel)."""
        background = self.commonest(inset)
        xs, ys = [], []
        for y in range(inset, self.height - inset):
            for x in range(inset, self.width - inset):
                if sum(abs(a - b) for a, b in zip(self.pixel(x, y), background)) > 96:
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def settled_shot(program, box):
    """A screenshot of box, once two in a row agree (painting is done)."""
    previous = [None]

    def same():
        shot = Shot(box)
        done = previous[0] is not None and shot.pixels == previous[0].pixels
        previous[0] = shot
        return shot if done else None

    return program.wait("the screen at %r to settle" % (box,), same)


def extents(control):
    e = control.extents()
    return (e.x, e.y, e.width, e.height)


def look_of_menu_and_help(program):
    """The ink of every main menu caption, and the help text as pixels."""
    menu = to_main_menu(program)
    captions = {}
    for name in MENU_BUTTONS:
        captions[name] = settled_shot(program, extents(menu.button(name))).ink_bounds(4)
    help_window = open_window(program, menu, "Help", HELP)
    text = settled_shot(program, extents(help_window.control("Help text")))
    title = settled_shot(program, extents(help_window.control("Help", "label")))
    return captions, text, title


def test_dark_theme_with_large_font_keeps_texts_whole_and_readable(run):
    plain = look_of_menu_and_help(run.start())
    dark = look_of_menu_and_help(run.start(env=dark_theme()))
    for name in MENU_BUTTONS:
        # The caption's ink covers the same pixels, give or take the edge pixel that
        # antialiasing draws lighter or darker on another background: the same font,
        # whole, where the button's colours are the theme's.
        a, b = plain[0][name], dark[0][name]
        if a is None or b is None or max(abs(p - q) for p, q in zip(a, b)) > 1:
            raise Failure("the %r caption covers %r under the dark theme, %r without it"
                          % (name, b, a))
    expect_equal("the help text's size", (plain[1].width, plain[1].height),
                 (dark[1].width, dark[1].height))
    if plain[1].pixels != dark[1].pixels:
        raise Failure("the help text looks different under the dark theme")
    if plain[2].pixels != dark[2].pixels:
        raise Failure("the Help title looks different under the dark theme")


# Openbox ---------------------------------------------------------------------------------


class WindowManager:
    """A window manager (openbox, or icewm with its stock preferences) on the session's X
    server for the span of a test, stopped afterwards with nothing of it left on the root
    window."""

    def __init__(self, name="openbox"):
        self.name = name
        self.x = Xlib.display.Display()
        self.root = self.x.screen().root
        if name == "openbox":
            command, env = ["openbox", "--sm-disable", "--config-file",
                            os.environ["E2E_OPENBOX_CONFIG"]], None
        else:
            private = os.path.join(os.environ["E2E_WORK"], "icewm")
            os.makedirs(private, exist_ok=True)
            command, env = ["icewm"], dict(os.environ, ICEWM_PRIVCFG=private)
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        wait_until("%s to manage the screen" % name,
                   lambda: self.prop(self.root, "_NET_SUPPORTING_WM_CHECK"))

    def atom(self, name):
        return self.x.intern_atom(name)

    def prop(self, window, name):
        value = window.get_full_property(self.atom(name), X.AnyPropertyType)
        return list(value.value) if value is not None else None

    def clients(self, pid):
        found = []
        for id_ in self.prop(self.root, "_NET_CLIENT_LIST") or []:
            window = self.x.create_resource_object("window", id_)
            try:
                if (self.prop(window, "_NET_WM_PID") or [None])[0] == pid:
                    found.append(window)
            except Xlib.error.XError:  # destroyed after the list was read
                pass
        return found

    def client(self, pid, caption):
        def probe():
            for window in self.clients(pid):
                try:
                    name = window.get_full_property(self.atom("_NET_WM_NAME"), X.AnyPropertyType)
                except Xlib.error.XError:  # closed while we looked
                    continue
                if (name.value.decode() if name is not None else "") == caption:
                    return window
            return None
        return wait_until("%s to manage the window %r" % (self.name, caption), probe)

    def frame(self, window):
        """The outer frame (x, y, width, height) and the frame extents (left, right,
        top, bottom) of a managed window."""
        at = window.translate_coords(self.root, 0, 0)
        g = window.get_geometry()
        left, right, top, bottom = self.prop(window, "_NET_FRAME_EXTENTS")
        return (-at.x - left, -at.y - top, g.width + left + right, g.height + top + bottom), \
            (left, right, top, bottom)

    def actions(self, window):
        names = [self.x.get_atom_name(a) for a in self.prop(window, "_NET_WM_ALLOWED_ACTIONS") or []]
        return {n.replace("_NET_WM_ACTION_", "") for n in names}

    def maximize(self, window):
        from Xlib.protocol import event
        message = event.ClientMessage(
            window=window, client_type=self.atom("_NET_WM_STATE"),
            data=(32, [1, self.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                       self.atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        # Later programs must not take a window manager that has gone for present.
        for name in ("_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_ACTIVE_WINDOW",
                     "_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING"):
            self.root.delete_property(self.atom(name))
        self.x.sync()
        self.x.close()


def test_openbox_frames_the_start_screen_without_title_and_never_maximizes(run):
    wm = WindowManager()
    try:
        program = run.start()
        program.window(START_SCREEN)
        start = wm.client(program.process.pid, START_SCREEN)  # Qt names it after the program
        _, (left, right, top, bottom) = wm.frame(start)
        if min(left, right, top, bottom) <= 0 or top != left:
            raise Failure("the start screen's frame extents are %r: it should have a border "
                          "all round and no title bar" % ((left, right, top, bottom),))
        missing = {"MOVE", "RESIZE"} - wm.actions(start)
        if missing:
            raise Failure("the start screen cannot be %s" % ", ".join(sorted(missing)))

        menu = to_main_menu(program)
        _, (left, _, top, _) = wm.frame(wm.client(program.process.pid, MAIN_MENU))
        if top <= left:
            raise Failure("the main menu has no title bar under openbox")

        open_window(program, menu, "Length", LENGTH)
        length = wm.client(program.process.pid, LENGTH)
        before = wm.frame(length)[0]
        wm.maximize(length)
        maximized = {wm.atom("_NET_WM_STATE_MAXIMIZED_VERT"), wm.atom("_NET_WM_STATE_MAXIMIZED_HORZ")}

        def normal_again():
            states = set(wm.prop(length, "_NET_WM_STATE") or [])
            return not (states & maximized) and wm.frame(length)[0] == before

        program.wait("the Length window to stay at its normal size after a maximize request",
                     normal_again, last=lambda: (wm.frame(length)[0], before))
        program.stop()

        # At scale factor 3 the 1280 × 1024 screen is 426 × 341 of the program's pixels:
        # the calculator's place would put it past the right and bottom edges.
        # The accessibility tree speaks in the program's pixels and the X server in the
        # screen's, so this part goes by keyboard and by the window manager's view.
        program = run.start(env={"QT_SCALE_FACTOR": "3"})
        wm.client(program.process.pid, START_SCREEN)
        press("Return")  # OK has the focus
        wm.client(program.process.pid, MAIN_MENU)
        for _ in range(MENU_BUTTONS.index("Calculator")):  # from Length, which has the focus
            press("Tab")
        press("Return")
        calculator = wm.client(program.process.pid, CALCULATOR)
        screen = wm.root.get_geometry()

        def on_screen():
            # Within one of the program's pixels (three of the screen's): its places are
            # whole numbers of its own pixels.
            (x, y, w, h), _ = wm.frame(calculator)
            return x >= 0 and y >= 0 and x + w <= screen.width + 3 and y + h <= screen.height + 3

        program.wait("the calculator to lie wholly on the screen", on_screen,
                     last=lambda: wm.frame(calculator)[0])
        (x, y, w, h), _ = wm.frame(calculator)
        # Moved just enough: its right edge at the screen's, within rounding.
        if screen.width - (x + w) > 3:
            raise Failure("the calculator moved further than it needed to: %r" % ((x, y, w, h),))
    finally:
        for program in run.programs:
            program.stop()
        wm.stop()
