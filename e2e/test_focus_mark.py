"""The focus mark on a real desktop: the control that has the focus when a window opens
shows it at once, whether the window was opened by a click or by a key, and moves on
with the first Tab, under Qt's own look, a dark qt6ct theme and the openbox window
manager."""

from driver import Failure, press
from steps import CALCULATOR, MAIN_MENU, SETTINGS, tab_to, to_main_menu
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
