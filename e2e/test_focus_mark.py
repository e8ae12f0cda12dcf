"""The focus mark on a real desktop: the control that has the focus when a window opens
shows it at once, whether the window was opened by a click or by a key, and moves on
with the first Tab, under Qt's own look, a dark qt6ct theme and the openbox window
manager; every kind of control marks it so that each pixel the mark changes stands out
3:1 from what it replaces, at 96 and 144 dpi (Xft.dpi); and a box shows its selection
only while it has the focus."""

from driver import SHIFT, Failure, press
from steps import (CALCULATOR, LENGTH, MAIN_MENU, MENU_BUTTONS, SETTINGS, focused_in, tab_to,
                   to_main_menu)
from test_desktops import WindowManager, dark_theme, extents, settled_shot


def expect_mark_moves_on_with_tab(program, window, name, role):
    """The named control has the focus and shows it; after Tab it shows it no more."""
    control = window.control(name, role)
    program.wait("%s to have the focus as %r opens" % (name, window.caption), control.focused)
    box = extents(control)
    focused = settled_shot(program, box)
    press("Tab")
    program.wait("the focus to leave %s" % name, lambda: not control.focused())
    unfocused = settled_shot(program, box)
    if focused.pixels == unfocused.pixels:
        raise Failure("%s in %r looks the same with the focus and without: no focus mark"
                      % (name, window.caption))


def opened_by_click_and_by_key(program):
    menu = to_main_menu(program)
    expect_mark_moves_on_with_tab(program, menu, "Length", "push button")
    menu.button("Settings").click()
    settings = program.window(SETTINGS)
    expect_mark_moves_on_with_tab(program, settings, "Decimal places", "scroll bar")
    settings.button("OK").click()
    menu = program.window(MAIN_MENU)
    tab_to(program, menu, "Calculator", "push button")
    press("Return")
    calculator = program.window(CALCULATOR)
    expect_mark_moves_on_with_tab(program, calculator, "7", "push button")


def test_focus_mark_shows_from_the_start_under_qts_own_look(run):
    opened_by_click_and_by_key(run.start())


def test_focus_mark_shows_from_the_start_under_a_dark_theme(run):
    opened_by_click_and_by_key(run.start(env=dark_theme()))


def test_focus_mark_shows_from_the_start_under_openbox(run):
    wm = WindowManager()
    try:
        opened_by_click_and_by_key(run.start())
    finally:
        for program in run.programs:
            program.stop()
        wm.stop()


# A mark seen at a glance ----------------------------------------------------------------

def luminance(pixel):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = pixel
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def mark_of(focused, unfocused, counts=lambda before: True):
    """The pixels the focus changes (those of them that `counts`), and the least contrast
    of one with what it replaces."""
    changed, faintest, xs, ys = 0, 21.0, [], []
    for y in range(min(focused.height, unfocused.height)):
        for x in range(min(focused.width, unfocused.width)):
            now, before = focused.pixel(x, y), unfocused.pixel(x, y)
            if now == before or not counts(before):
                continue
            changed += 1
            xs.append(x)
            ys.append(y)
            faintest = min(faintest, contrast(now, before))
    span = (max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else (0, 0)
    return changed, faintest, span


class Screen:
    """A window of the program on the X server: where its controls stand there, in the
    screen's pixels, from the accessibility tree's places, which are the program's own
    (Qt scales them by the screen's dpi over 96)."""

    def __init__(self, program, caption, dpi):
        from test_pixels_at_dpi import window_named
        self.program = program
        self.window = program.window(caption, on_x=False)
        self.place = window_named(program.process.pid, caption)
        self.ratio = dpi / 96

    def box_of(self, control):
        e, origin = control.extents(), self.window.extents()
        x0 = self.place[0] + round((e.x - origin.x) * self.ratio)
        y0 = self.place[1] + round((e.y - origin.y) * self.ratio)
        x1 = self.place[0] + round((e.x - origin.x + e.width) * self.ratio)
        y1 = self.place[1] + round((e.y - origin.y + e.height) * self.ratio)
        return (x0, y0, x1 - x0, y1 - y0)

    def focused_then_tab(self, name, role):
        """The named control, which has the focus: as it shows it, and once Tab has moved
        the focus on."""
        control = self.window.control(name, role)
        self.program.wait("%s to have the focus" % name, control.focused)
        box = self.box_of(control)
        focused = settled_shot(self.program, box)
        press("Tab")
        self.program.wait("the focus to leave %s" % name, lambda: not control.focused())
        return focused, settled_shot(self.program, box)


def expect_seen_at_a_glance(what, focused, unfocused, counts=lambda before: True):
    changed, faintest, span = mark_of(focused, unfocused, counts)
    print("  %s: %d pixels changed over %dx%d, the faintest %.2f:1"
          % (what, changed, span[0], span[1], faintest))
    if changed == 0:
        raise Failure("%s shows no focus mark" % what)
    if faintest < 3.0:
        raise Failure("%s's focus mark is %.2f:1 against what it replaces" % (what, faintest))
    if span[0] < focused.width / 4 or span[1] < focused.height / 4:
        raise Failure("%s's focus mark is a speck: %dx%d pixels" % ((what,) + span))


def marks_at(run, env, dpi, look):
    from test_pixels_at_dpi import shown, with_dpi, without_dpi
    from driver import click_at
    x = with_dpi(dpi)
    try:
        program = run.start(env=env)
        click_at(0, 0, "abs")  # the pointer over nothing of the program's
        shown(program, dpi, None)
        menu = Screen(program, MAIN_MENU, dpi)
        where = "%s at %d dpi" % (look, dpi)
        expect_seen_at_a_glance("the Length button, " + where,
                                *menu.focused_then_tab("Length", "push button"))
        for _ in range(MENU_BUTTONS.index("Settings") - 1):  # from Mass
            press("Tab")
        press("Return")
        settings = Screen(program, SETTINGS, dpi)
        expect_seen_at_a_glance("the scroll bar, " + where,
                                *settings.focused_then_tab("Decimal places", "scroll bar"))
        focused, unfocused = settings.focused_then_tab("Decimal places number", None)
        background = unfocused.commonest()
        expect_seen_at_a_glance("the decimal places box's selection, " + where, focused,
                                unfocused, lambda before: before == background)
        expect_seen_at_a_glance("the OK button, " + where, *settings.focused_then_tab("OK", "push button"))
        expect_seen_at_a_glance("the scientific notation check box, " + where,
                                *settings.focused_then_tab("Use Scientific Notation", "check box"))
        program.stop()
    finally:
        without_dpi(x)


def a_box_shows_its_selection_while_it_has_the_focus(run, env, dpi):
    from test_pixels_at_dpi import shown, with_dpi, without_dpi
    from driver import click_at, type_text
    x = with_dpi(dpi)
    try:
        program = run.start(env=env)
        click_at(0, 0, "abs")
        shown(program, dpi, "Length")
        length = Screen(program, LENGTH, dpi)
        first = program.wait("a box of Length to have the focus", lambda: focused_in(length.window))
        type_text("1")
        press("Return")
        press("Tab")
        second = program.wait("the next box to have the focus",
                              lambda: (lambda f: f if f is not None and f != first else None)(
                                  focused_in(length.window)))
        from driver import Control
        box = Control(program, second, second.get_name())
        place = length.box_of(box)
        selected = settled_shot(program, place)
        press("Tab")
        program.wait("the focus to leave the box", lambda: not box.focused())
        left = settled_shot(program, place)
        background = left.commonest()
        expect_seen_at_a_glance("a Length box's selection at %d dpi" % dpi, selected, left,
                                lambda before: before == background)
        press("Tab", [SHIFT])
        program.wait("the focus back in the box", box.focused)
        again = settled_shot(program, place)
        if again.pixels == left.pixels:
            raise Failure("Shift+Tab back into the box shows no selection")
        program.stop()
    finally:
        without_dpi(x)


def test_every_kind_of_focus_mark_is_seen_at_a_glance_at_96_and_144_dpi(run):
    for dpi in (96, 144):
        marks_at(run, None, dpi, "Qt's own look")


def test_every_kind_of_focus_mark_is_seen_at_a_glance_under_a_dark_theme(run):
    for dpi in (96, 144):
        marks_at(run, dark_theme(), dpi, "a dark theme")


def test_a_box_hides_its_selection_when_the_focus_leaves_and_shows_it_again_on_return(run):
    for env, dpi in ((None, 96), (dark_theme(), 144)):
        a_box_shows_its_selection_while_it_has_the_focus(run, env, dpi)
