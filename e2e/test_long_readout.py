"""A calculator readout longer than its label, as a screen reader meets it: its name is the
live text, whole, and while the text does not fit, its description is "Readout" and the
whole text; a short one is described as "Readout" alone."""

from driver import type_text
from steps import CALCULATOR, calculator_readout, open_window, to_main_menu


def test_a_long_readout_is_described_whole(run):
    program = run.start()
    calculator = open_window(program, to_main_menu(program), "Calculator", CALCULATOR)
    readout = calculator_readout(calculator)
    typed = ""
    for length in (10, 23, 30, 60):
        digits = "".join(str(1 + i % 9) for i in range(len(typed), length - 1))
        type_text(digits)
        typed += digits
        number = typed + "."
        program.wait("the readout to read %r" % number, lambda: readout.name() == number,
                     last=readout.name)
        if length <= 23:
            program.wait("the readout of %d characters to be described as Readout" % length,
                         lambda: readout.accessible.get_description() == "Readout",
                         last=readout.accessible.get_description)
        else:
            program.wait("the readout of %d characters to be described whole" % length,
                         lambda: readout.accessible.get_description() == "Readout " + number,
                         last=readout.accessible.get_description)
