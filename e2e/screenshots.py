"""Takes the README's screenshots of the real program: the main menu, the Length window
after a conversion, the calculator after a calculation and the Settings window. Run
through scripts/screenshots, which provides the private X server and names the windows'
facts (e2e/facts.py)."""

import argparse
import os
import subprocess
import sys
import tempfile

from driver import Program, wait_until
from steps import CALCULATOR, LENGTH, MAIN_MENU, SETTINGS, START_SCREEN, enter


def grab(window, path):
    """Saves what the window shows, once two grabs in a row agree (painting is done)."""
    box = window.extents()
    geometry = "%dx%d+%d+%d" % (box.width, box.height, box.x, box.y)

    def shot():
        return subprocess.run(
            ["import", "-silent", "-window", "root", "-crop", geometry, "+repage",
             "-strip", "-define", "png:exclude-chunks=date,time", "png:-"],
            capture_output=True, check=True).stdout

    previous = [shot()]

    def settled():
        current = shot()
        same = current == previous[0]
        previous[0] = current
        return current if same else None

    data = wait_until("%r to finish painting" % window.caption, settled)
    with open(path, "wb") as f:
        f.write(data)
    print("wrote", path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    cwd = tempfile.mkdtemp(prefix="cwd.", dir=os.environ.get("E2E_WORK"))
    program = Program(args.binary, cwd)
    try:
        program.window(START_SCREEN).button("OK").click()
        menu = program.window(MAIN_MENU)
        program.wait_closed(START_SCREEN)
        grab(menu, os.path.join(args.out, "main-menu.png"))

        menu.button("Length").click()
        length = program.window(LENGTH)
        miles = enter(length, "Miles", "1")
        length.box("Feet").wait_text("5280.00000")
        # The caret would blink in the box that has the focus; put the focus on a button.
        length.button("Clear").accessible.get_component_iface().grab_focus()
        program.wait("the focus to leave the Miles box", lambda: not miles.focused())
        grab(length, os.path.join(args.out, "length.png"))
        length.button("Menu").click()
        program.wait_closed(LENGTH)

        program.window(MAIN_MENU).button("Calculator").click()
        calculator = program.window(CALCULATOR)
        readout = calculator.described("Readout")
        for key in ("1", "2", ".", "5", "*", "4", "="):
            calculator.button(key).click()
        readout.wait_text("50.")
        grab(calculator, os.path.join(args.out, "calculator.png"))
        calculator.button("OK").click()
        program.wait_closed(CALCULATOR)

        program.window(MAIN_MENU).button("Settings").click()
        settings = program.window(SETTINGS)
        settings.box("Decimal places number").wait_text("5")
        grab(settings, os.path.join(args.out, "settings.png"))
        settings.button("OK").click()
        program.window(MAIN_MENU).button("Quit").click()
        program.wait_exit()
    finally:
        program.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
