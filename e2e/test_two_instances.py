"""Two programs started in the same directory that save their settings in turn: whoever
reads the settings file meanwhile finds one save's whole record each time, never a
mixture, a part or an empty file."""

import threading

from driver import Atspi, Failure
from steps import MAIN_MENU, SETTINGS, START_SCREEN, read_file, settings_file

SAVES = 200
RECORDS = {3: b'"0.000",3,0,1\r\n', 7: b'"0.0000000",7,0,1\r\n'}


def settings_window(program):
    start = program.window(START_SCREEN)
    Atspi.Action.do_action(start.button("OK").accessible.get_action_iface(), 0)
    menu = program.window(MAIN_MENU)
    Atspi.Action.do_action(menu.button("Settings").accessible.get_action_iface(), 0)
    return program.window(SETTINGS)


def test_two_instances_saving_in_turn_leave_a_whole_record_at_every_reading(run):
    first = run.start()
    second = run.start(cwd=first.cwd)
    saves = []
    for program, places in ((first, 3), (second, 7)):
        settings = settings_window(program)
        bar = settings.control("Decimal places scroll bar")
        Atspi.Value.set_current_value(bar.accessible.get_value_iface(), places)
        settings.box("Decimal places").wait_text(str(places))
        saves.append((program, settings.button("Save Settings"), RECORDS[places]))

    path = first.cwd + "/settings.qu"
    seen = {"readings": 0, "wrong": []}
    done = threading.Event()

    def read_on():
        while not done.is_set():
            content = read_file(path)
            seen["readings"] += 1
            if content is not None and content not in RECORDS.values():
                seen["wrong"].append(content)

    reader = threading.Thread(target=read_on)
    reader.start()
    try:
        for i in range(SAVES):
            program, save, record = saves[i % 2]
            Atspi.Action.do_action(save.accessible.get_action_iface(), 0)
            program.wait("save %d to be in the file" % (i + 1),
                         lambda: settings_file(program) == record,
                         last=lambda: settings_file(program))
    finally:
        done.set()
        reader.join()
    print("  %d readings during %d saves" % (seen["readings"], SAVES))
    if seen["wrong"]:
        raise Failure("%d readings found no whole record, e.g. %r"
                      % (len(seen["wrong"]), seen["wrong"][:3]))
    if seen["readings"] < SAVES:
        raise Failure("only %d readings" % seen["readings"])
