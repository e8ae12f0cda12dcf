"""The windows' own lines and captions on a real X server at 96, 120 and 144 dpi (Xft.dpi,
as a desktop sets it; Qt then scales the windows by 1, 1.25 and 1.5): the main menu's
outline and the Energy and Power frames' two lines have four edges of one width each,
the Settings window's digit stands on its label's baseline, and "Fluid Ounces:" ends
clear of its box. Read from screenshots."""

import Xlib.display
import Xlib.error
from Xlib import X, Xatom

from driver import Failure, press, program_windows, wait_until
from facts import caption
from steps import MAIN_MENU, MENU_BUTTONS, SETTINGS, START_SCREEN
from test_desktops import Shot

DPIS = (96, 120, 144)
TEAL = (0, 128, 128)


def window_named(pid, caption, focused=False):
    """The X window of the program with this caption, and its place on the screen; with
    `focused`, once it has the keyboard focus."""
    def probe():
        x = Xlib.display.Display()
        try:
            for window, _ in program_windows(pid):
                try:
                    name = window.get_full_property(x.intern_atom("_NET_WM_NAME"), X.AnyPropertyType)
                    if name is not None and name.value.decode() == caption:
                        focus = x.get_input_focus().focus
                        if focused and getattr(focus, "id", focus) != window.id:
                            return None
                        g = window.get_geometry()
                        return (g.x, g.y, g.width, g.height)
                except Xlib.error.XError:
                    continue
        finally:
            x.close()
        return None
    return wait_until("the window %r%s" % (caption, " to have the focus" if focused else ""),
                      probe)


def shown(program, dpi, button):
    """Starts the program at `dpi`, passes the start screen and opens a window from the
    main menu by keyboard: above 96 dpi the accessibility tree's places are no longer the
    X server's."""
    window_named(program.process.pid, START_SCREEN, focused=True)
    press("Return")
    window_named(program.process.pid, MAIN_MENU, focused=True)
    if button is None:
        return
    for _ in range(MENU_BUTTONS.index(button)):
        press("Tab")
    press("Return")


def settled(box):
    def probe():
        a, b = Shot(box), Shot(box)
        return a if a.pixels == b.pixels else None
    return wait_until("the screen at %r to settle" % (box,), probe)


class Window:
    """A settled screenshot of a window, read in the window's twips."""

    def __init__(self, place, dpi):
        self.x, self.y, self.width, self.height = place
        self.ratio = dpi / 96
        self.shot = settled(place)

    def at(self, twips):
        return int(round(twips / 15 * self.ratio))

    def pixel(self, x, y):
        if 0 <= x < self.shot.width and 0 <= y < self.shot.height:
            return self.shot.pixel(x, y)
        return None


def near(pixel, colour, tolerance=60):
    return pixel is not None and sum(abs(a - b) for a, b in zip(pixel, colour)) <= tolerance


def ink(pixel):
    return pixel is not None and not near(pixel, TEAL, 96)


def with_dpi(dpi):
    x = Xlib.display.Display()
    x.screen().root.change_property(x.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8,
                                    b"Xft.dpi:\t%d\n" % dpi)
    x.sync()
    return x


def without_dpi(x):
    x.screen().root.delete_property(x.intern_atom("RESOURCE_MANAGER"))
    x.sync()
    x.close()


def each_dpi(run, button, check):
    for dpi in DPIS:
        x = with_dpi(dpi)
        try:
            program = run.start()
            shown(program, dpi, button)
            opened = {None: MAIN_MENU, "Settings": SETTINGS, "Volume": caption("Form4"),
                      "Energy & Power": caption("Form14")}[button]
            shot = Window(window_named(program.process.pid, opened), dpi)
            if check.__code__.co_argcount == 3:
                check(shot, dpi, program.window(opened, on_x=False))
            else:
                check(shot, dpi)
            program.stop()
        finally:
            without_dpi(x)


def test_the_main_menu_outline_has_four_equal_edges_at_every_dpi(run):
    def check(w, dpi):
        left, top = w.at(240), w.at(852)
        right, bottom = w.at(240 + 3996), w.at(852 + 2220)
        reach = int(4 * w.ratio) + 1
        between_columns, between_rows = w.at(1550), w.at(1590)

        def across(points):
            return sum(1 for p in points if near(w.pixel(*p), (255, 255, 255)))

        widths = {
            "top": across((between_columns, y) for y in range(top - reach, top + reach)),
            "bottom": across((between_columns, y) for y in range(bottom - reach, bottom + reach)),
            "left": across((x, between_rows) for x in range(left - reach, left + reach)),
            "right": across((x, between_rows) for x in range(right - reach, right + reach)),
        }
        print("  %d dpi: %r" % (dpi, widths))
        if min(widths.values()) < 1 or max(widths.values()) - min(widths.values()) > 1:
            raise Failure("at %d dpi the outline's edges are %r pixels wide" % (dpi, widths))
    each_dpi(run, None, check)


def test_the_settings_digit_stands_on_its_labels_baseline_at_every_dpi(run):
    def lowest_ink(w, left, right, top, bottom):
        for y in range(bottom, top - 1, -1):
            if any(ink(w.pixel(x, y)) for x in range(left, right + 1)):
                return y
        return None

    def check(w, dpi):
        # The "D" of "Decimal places:", which has no descender, and the digit "5".
        label = lowest_ink(w, w.at(1800), w.at(1800 + 150), w.at(1500), w.at(1560 + 372))
        digit = lowest_ink(w, w.at(3540), w.at(3540 + 372), w.at(1500), w.at(1584 + 384))
        print("  %d dpi: the label's foot at row %s, the digit's at %s" % (dpi, label, digit))
        if label is None or digit is None or abs(label - digit) > max(1, round(w.ratio)):
            raise Failure("at %d dpi the label stands on row %s, the digit on row %s"
                          % (dpi, label, digit))
    each_dpi(run, "Settings", check)


def test_fluid_ounces_ends_clear_of_its_box_at_every_dpi(run):
    def check(w, dpi):
        box = w.at(1260)
        rightmost = None
        for x in range(w.at(60), box):
            if any(ink(w.pixel(x, y)) for y in range(w.at(1020), w.at(1020 + 264))):
                rightmost = x
        print("  %d dpi: the caption ends at column %s, the box begins at %d" % (dpi, rightmost, box))
        if rightmost is None or rightmost > box - 1 - round(2 * w.ratio):
            raise Failure("at %d dpi \"Fluid Ounces:\" ends at column %s, its box begins at %d"
                          % (dpi, rightmost, box))
    each_dpi(run, "Volume", check)


def test_the_energy_and_power_frames_have_four_equal_edges_of_each_line_at_every_dpi(run):
    dark, light = (0, 38, 38), (255, 255, 255)  # the etched lines on teal

    def first_run(w, points, colour):
        """How many pixels of the colour lie in a row where the points first meet it."""
        count = 0
        for p in points:
            if near(w.pixel(*p), colour, 24):
                count += 1
            elif count:
                break
        return count

    def check(w, dpi, window):
        failures = []
        for name in ("Units of Energy", "Units of Power"):
            # Where the frame stands in the window, in the program's pixels, made the
            # screen's: the accessibility tree speaks in the former.
            e = window.control(name).extents()
            origin = window.extents()
            x, y = e.x - origin.x, e.y - origin.y
            left, top = round(x * w.ratio), round(y * w.ratio)
            right, bottom = round((x + e.width) * w.ratio), round((y + e.height) * w.ratio)
            reach = 2 * round(w.ratio) + 2
            x_top = left + int((right - left) * 0.97)  # right of the caption
            x_bottom = left + int((right - left) * 0.9)
            y_side = top + (bottom - top) // 2
            for colour_name, colour in (("dark", dark), ("light", light)):
                widths = {
                    "top": first_run(w, ((x_top, y) for y in range(top - 2, top + round(30 * w.ratio))),
                                     colour),
                    "bottom": first_run(w, ((x_bottom, y) for y in
                                            range(bottom + 1, bottom - reach, -1)), colour),
                    "left": first_run(w, ((x, y_side) for x in range(left - 2, left + reach)),
                                      colour),
                    "right": first_run(w, ((x, y_side) for x in
                                           range(right + 1, right - reach, -1)), colour),
                }
                print("  %d dpi, %s, the %s line: %r" % (dpi, name, colour_name, widths))
                if min(widths.values()) < 1 or max(widths.values()) != min(widths.values()):
                    failures.append("%s's %s line %r" % (name, colour_name, widths))
        if failures:
            raise Failure("at %d dpi the edges are unequal: %s" % (dpi, "; ".join(failures)))
    each_dpi(run, "Energy & Power", check)
