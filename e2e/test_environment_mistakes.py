"""Mistakes in the environment Qt reads, on a real X display: a platform that is not
installed ends the program with one line and status 1, never Qt's abort; scale and dpi
values out of all range are ignored with one line, and the program starts as usual, in
bounded memory."""

from driver import Failure
from steps import START_SCREEN
from test_paste import resident_kib, sanitized

ODD_VALUES = [
    ("QT_FONT_DPI", "100000"), ("QT_FONT_DPI", "0"), ("QT_FONT_DPI", "1"), ("QT_FONT_DPI", "many"),
    ("QT_SCALE_FACTOR", "abc"), ("QT_SCALE_FACTOR", "0"), ("QT_SCALE_FACTOR", "-1"),
    ("QT_SCALE_FACTOR", "11"), ("QT_SCALE_FACTOR", "0.01"), ("QT_SCREEN_SCALE_FACTORS", "1;0"),
    ("QT_SCALE_FACTOR_ROUNDING_POLICY", "Sometimes"),
]


def own_lines(program):
    program._stderr.flush()
    with open(program.stderr_path, "rb") as f:
        return [line for line in f.read().decode("utf-8", "replace").splitlines() if line]


def test_a_platform_that_is_not_installed_is_one_line_and_status_1(run):
    program = run.start(env={"QT_QPA_PLATFORM": "bogus"})
    status = program.wait_exit()
    lines = own_lines(program)
    if status != 1 or len(lines) != 1 or not lines[0].startswith(
            "quantora: QT_QPA_PLATFORM is 'bogus', which names no installed platform "
            "(installed: ") or "xcb" not in lines[0]:
        raise Failure("status %s and %r" % (status, lines))


def test_odd_scale_and_dpi_values_are_ignored_with_one_line(run):
    normal = run.start()
    normal.window(START_SCREEN)
    baseline = resident_kib(normal)
    normal.stop()
    for name, value in ODD_VALUES:
        program = run.start(env={name: value})
        program.window(START_SCREEN)
        lines = own_lines(program)
        expected = "quantora: %s is '%s', not " % (name, value)
        if len(lines) != 1 or not lines[0].startswith(expected) or \
                not lines[0].endswith("; it is ignored"):
            raise Failure("%s=%s: the program said %r" % (name, value, lines))
        resident = resident_kib(program)
        # Under the sanitizers resident memory is theirs as much as the program's: the
        # bound is then what a start with nothing odd takes, and some.
        bound = baseline + 30 * 1024 if sanitized(program) else 100 * 1024
        print("  %s=%s: %d KiB resident (a plain start %d KiB)" % (name, value, resident,
                                                                 baseline))
        if resident > bound:
            raise Failure("%s=%s: %d KiB resident" % (name, value, resident))
        program.stop()
