"""The program's windows as the build describes them: window-facts.json, written from the
windows' own descriptions (tools/window-facts.cpp) beside the program. e2e/run names the
file in E2E_WINDOW_FACTS. The suite finds a window by what this file says, never by a
caption of its own: caption("Form2") is "Quantora - Units of Length"."""

import json
import os


def _load():
    path = os.environ.get("E2E_WINDOW_FACTS")
    if not path:
        raise RuntimeError("E2E_WINDOW_FACTS names no window facts (e2e/run sets it)")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


_FACTS = _load()
VERSION = _FACTS["version"]
WINDOWS = _FACTS["windows"]
# The main menu's buttons by the names a screen reader finds them by, in reading order.
MENU_BUTTONS = [button["accessibleName"] for button in _FACTS["mainMenu"]]


def caption(name):
    """What a screen reader calls the window of this object name: its caption, or the
    program's name for a window that has none (the start screen)."""
    return WINDOWS[name]["accessibleName"]
