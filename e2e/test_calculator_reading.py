"""What a screen reader hears on the calculator: every key keeps its caption as its name,
and a key whose caption is a symbol says what it does in its description."""

from steps import CALCULATOR, expect_equal, open_window, to_main_menu

# Name, as the key is driven and tested from outside, and the description read after it.
SYMBOL_KEYS = [
    ("^1/2", "square root"),
    ("- x", "change sign"),
    ("\u03c0", "pi"),
    ("/", "divide"),
    ("CE", "clear entry"),
    ("Copy", "copy the result to the clipboard"),
]


def test_calculator_keys_read_their_meaning(run):
    program = run.start()
    calculator = open_window(program, to_main_menu(program), "Calculator", CALCULATOR)
    for name, description in SYMBOL_KEYS:
        key = calculator.button(name)
        expect_equal("the description of the key %r" % name, description,
                     key.accessible.get_description())
    # Found the other way round, as a reader that lists descriptions would.
    root = calculator.described("square root")
    expect_equal("the role of the key described as 'square root'", "push button",
                 root.accessible.get_role_name())
    expect_equal("the name of the key described as 'square root'", "^1/2", root.name())
    # A key whose caption says it all has no description to repeat it.
    expect_equal("the description of the key '7'", "",
                 calculator.button("7").accessible.get_description())
