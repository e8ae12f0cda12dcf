"""What start-up leaves on the X server: every window of the program carries its icon, at
each size compiled into it, and no picture plugin of Qt's is loaded to make it."""

import os
import re

import Xlib.error
from Xlib import X

from driver import Failure, program_windows
from steps import MAIN_MENU, START_SCREEN, expect_equal, to_main_menu


def embedded_icon_sizes():
    """The sizes the build compiles into the program, as the top-level CMakeLists.txt says."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "CMakeLists.txt")
    with open(path) as f:
        found = re.search(r"set\(QUANTORA_EMBEDDED_ICON_SIZES ([\d ]+)\)", f.read())
    if not found:
        raise Failure("CMakeLists.txt names no QUANTORA_EMBEDDED_ICON_SIZES")
    return sorted(int(size) for size in found.group(1).split())


def icons_of_windows(pid):
    """The _NET_WM_ICON pictures, as {window name: [(width, height, pixels)]}, of the
    mapped top-level windows of process pid."""
    found = {}
    for window, _ in program_windows(pid):
        try:
            name = window.get_full_property(window.display.get_atom("_NET_WM_NAME"),
                                            X.AnyPropertyType)
            icon = window.get_full_property(window.display.get_atom("_NET_WM_ICON"),
                                            X.AnyPropertyType)
        except Xlib.error.XError:  # gone while we looked
            continue
        data = list(icon.value) if icon is not None else []
        pictures = []
        while len(data) >= 2:
            width, height = data[0], data[1]
            pictures.append((width, height, data[2:2 + width * height]))
            data = data[2 + width * height:]
        found[name.value.decode() if name is not None else ""] = pictures
    return found


def expect_program_icon(caption, pictures, sizes):
    expect_equal("the icon sizes of %r" % caption, [(s, s) for s in sizes],
                 sorted((w, h) for w, h, _ in pictures))
    for width, height, pixels in pictures:
        opaque = sum(1 for argb in pixels if argb >> 24 == 0xFF)
        if len(pixels) != width * height or opaque < width * height // 4 or len(set(pixels)) < 4:
            raise Failure("the %dx%d icon of %r is not the program's picture" % (width, height, caption))


def picture_plugins(pid):
    with open("/proc/%d/maps" % pid) as f:
        return sorted({line.split()[-1] for line in f
                       if "/imageformats/" in line or "/iconengines/" in line})


def test_every_window_carries_the_icon_at_its_sizes_without_picture_plugins(run):
    sizes = embedded_icon_sizes()
    program = run.start()
    program.window(START_SCREEN)
    shown = icons_of_windows(program.process.pid)
    expect_equal("windows on the X server at start", 1, len(shown))
    expect_program_icon("the start screen", next(iter(shown.values())), sizes)
    expect_equal("picture plugins loaded by the start screen", [], picture_plugins(program.process.pid))
    to_main_menu(program)
    expect_program_icon(MAIN_MENU, icons_of_windows(program.process.pid).get(MAIN_MENU, []), sizes)
    expect_equal("picture plugins loaded by the main menu", [], picture_plugins(program.process.pid))
