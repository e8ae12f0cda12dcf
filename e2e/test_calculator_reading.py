"""The calculator for a user who does not see it, or does not use a mouse: every key keeps
its caption as its name, a key whose caption is a symbol says what it does in its
description, a key that a keyboard key presses names that key there too, and the arrow
keys reach the keys that no character presses."""

from driver import press, type_text
from steps import CALCULATOR, calculator_readout, expect_equal, open_window, to_main_menu

# Name, as the key is driven and tested from outside, and the description read after it.
DESCRIBED_KEYS = [
    ("^1/2", "square root"),
    ("- x", "change sign"),
    ("\u03c0", "pi"),
    ("/", "divide, key /"),
    ("=", "equals, keys Enter and ="),
    ("CE", "clear entry"),
    ("Copy", "copy the result to the clipboard, keys Ctrl+C and Ctrl+Insert"),
    ("7", "key 7"),
]


def test_calculator_keys_read_their_meaning_and_their_keys(run):
    program = run.start()
    calculator = open_window(program, to_main_menu(program), "Calculator", CALCULATOR)
    for name, description in DESCRIBED_KEYS:
        key = calculator.button(name)
        expect_equal("the description of the key %r" % name, description,
                     key.accessible.get_description())
    # Found the other way round, as a reader that lists descriptions would.
    root = calculator.described("square root")
    expect_equal("the role of the key described as 'square root'", "push button",
                 root.accessible.get_role_name())
    expect_equal("the name of the key described as 'square root'", "^1/2", root.name())
    # A key whose caption says it all, and that no keyboard key presses, has none.
    expect_equal("the description of the key 'OK'", "",
                 calculator.button("OK").accessible.get_description())


def test_arrow_keys_reach_a_key_from_equals_and_press_nothing(run):
    program = run.start()
    calculator = open_window(program, to_main_menu(program), "Calculator", CALCULATOR)
    readout = calculator_readout(calculator)
    type_text("12")  # leaves the focus on "="
    equals = calculator.button("=")
    program.wait("the focus on '='", equals.focused)
    # Down to M+ and OK, round the bottom edge to 9, then left to 8.
    for key, name in (("Down", "M+"), ("Down", "OK"), ("Down", "9"), ("Left", "8")):
        press(key)
        target = calculator.button(name)
        program.wait("%s to take the focus to %r" % (key, name), target.focused)
    expect_equal("the readout after the arrow keys", "12.", readout.name())
    press("space")  # presses the focused 8, and the focus goes back to "="
    program.wait("the readout to show 128.", lambda: readout.name() == "128.",
                 last=readout.name)
    program.wait("the focus back on '='", equals.focused)
