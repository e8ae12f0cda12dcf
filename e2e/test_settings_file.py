"""The settings file as a hostile environment leaves it: start-up never waits on it."""

import os

from steps import MAIN_MENU, SETTINGS, open_window, to_main_menu


def test_start_up_with_a_fifo_for_settings_file(run):
    program = run.start()
    # Read when OK is pressed on the start screen: a FIFO nobody writes to would hold a
    # blocking open for ever.
    os.mkfifo(os.path.join(program.cwd, "settings.qu"))
    menu = to_main_menu(program)
    settings = open_window(program, menu, "Settings", SETTINGS)
    settings.box("Decimal places number").wait_text("5")
    settings.button("OK").click()
    program.window(MAIN_MENU)
