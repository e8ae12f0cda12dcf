"""Quantora in the desktop's own search: a real GNOME Shell (e2e/gnome-search) and KDE's own
runner library (e2e/krunner-query), each finding the installed search service through its
files and the session bus, show what the service finds; a chosen result opens Quantora on
its conversion, in the program already running when there is one.

These tests need the program installed with its search service: e2e/run PREFIX/bin/quantora
after cmake --install BUILD --prefix PREFIX (ctest's e2e test does that). The KRunner test
runs krunner-query-bin, which the test build makes and E2E_KRUNNER_QUERY_BIN names."""

import os
import subprocess
import tempfile

from gi.repository import GLib

from driver import Failure, Program, wait_until
from facts import caption
from steps import LENGTH, MAIN_MENU, expect_equal, to_main_menu

HERE = os.path.dirname(os.path.abspath(__file__))
APP_ID = "org.quantora.Quantora"
DESKTOP_ID = APP_ID + ".desktop"
SERVICE = APP_ID + ".SearchProvider"
SERVICE_PATH = "/org/quantora/Quantora/SearchProvider"
MASS = caption("Form5")
# Conversions of both panels' kinds, a negative value, a "to", and what must give nothing.
QUERIES = ["5 mi", "3 lb to kg", "-40 C", "1 kWh", "hello"]
# Long enough for a service started by the bus under the sanitizers; the shell itself asks
# about 150 ms after the last key.
WAIT_S = 5


def installed_prefix(run):
    prefix = os.path.dirname(os.path.dirname(os.path.abspath(run.binary)))
    provider = os.path.join(prefix, "share", "gnome-shell", "search-providers",
                            APP_ID + ".search-provider.ini")
    if not os.path.exists(provider):
        raise Failure("no search provider installed beside %s: run the suite on PREFIX/bin/"
                      "quantora after cmake --install BUILD --prefix PREFIX" % run.binary)
    return prefix


def gdbus(method, *arguments, dest=SERVICE, path=SERVICE_PATH):
    done = subprocess.run(["gdbus", "call", "--session", "--dest", dest, "--object-path", path,
                           "--method", method, "--", *arguments],
                          capture_output=True, text=True, timeout=30)
    if done.returncode != 0:
        raise Failure("gdbus call %s failed: %s" % (method, done.stderr.strip()))
    return GLib.Variant.parse(None, done.stdout.strip(), None, None).unpack()


def owner_pid(name):
    bus = ("org.freedesktop.DBus", "/org/freedesktop/DBus")
    if gdbus("org.freedesktop.DBus.NameHasOwner", name, dest=bus[0], path=bus[1]) != (True,):
        return None
    return gdbus("org.freedesktop.DBus.GetConnectionUnixProcessID", name, dest=bus[0],
                 path=bus[1])[0]


def private_home(run, settings=None):
    home = tempfile.mkdtemp(prefix="home.", dir=run.root)
    if settings is not None:
        os.makedirs(os.path.join(home, ".config", "quantora"))
        with open(os.path.join(home, ".config", "quantora", "settings.qu"), "wb") as f:
            f.write(settings)
    return home


def start_service(run, prefix, home):
    """The installed service on the session's bus, as the bus would start it, with home
    as the user's home; returns the file its output, and that of what it starts, goes to."""
    log = os.path.join(run.root, "search-service.%d.log" % len(run.helpers))
    with open(log, "wb") as out:
        process = subprocess.Popen(
            [os.path.join(prefix, "libexec", "quantora-search")], stdin=subprocess.DEVNULL,
            stdout=out, stderr=subprocess.STDOUT,
            env=dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config")))
    run.helpers.append(process)
    wait_until("the search service to take its bus name", lambda: owner_pid(SERVICE) == process.pid)
    return log


def found(query):
    """What the service answers GNOME Shell for a query: each result's name and description."""
    ids = gdbus("org.gnome.Shell.SearchProvider2.GetInitialResultSet", repr(query.split()))[0]
    if not ids:
        return []
    metas = gdbus("org.gnome.Shell.SearchProvider2.GetResultMetas", repr(ids))[0]
    return [(meta["name"], meta["description"]) for meta in metas]


def matched(query):
    """What the service answers KRunner for a query: each match's text and subtext."""
    matches = gdbus("org.kde.krunner1.Match", query)[0]
    return [(text, properties["subtext"]) for _, text, _, _, _, properties in matches]


def answers(output, source):
    """The tool's output, query by query in the order asked: (query, [(name,
    description)] of `source`, ms to them)."""
    out, shown = [], []
    for line in output.splitlines():
        fields = line.split("\t")
        if len(fields) >= 4 and fields[1] == "(ms)":
            out.append((fields[0], shown, float(fields[2])))
            shown = []
        elif len(fields) >= 4 and fields[1] == source:
            shown.append((fields[2], fields[3]))
    return out


def expect_answers(what, expected, answered, queries):
    expect_equal("%s: the queries answered" % what, queries, [q for q, _, _ in answered])
    for query, shown, ms in answered:
        expect_equal("%s for %r" % (what, query), expected[query], shown)
        if expected[query] and ms < 0:
            raise Failure("%s for %r came with no time" % (what, query))
    if expected["5 mi"][0][0].split()[-1] != "Kilometers" or expected["hello"]:
        raise Failure("the service itself answers wrongly: %r" % expected)
    print("  ms to the results: %s" % ", ".join("%r %g" % (q, ms) for q, _, ms in answered))


def test_gnome_shell_shows_what_the_search_service_finds(run):
    prefix = installed_prefix(run)
    start_service(run, prefix, private_home(run))
    expected = {query: found(query) for query in QUERIES}
    # The shell counts a desktop entry only when its program is on PATH.
    done = subprocess.run(
        [os.path.join(HERE, "gnome-search"), "--data", os.path.join(prefix, "share"),
         "--watch", DESKTOP_ID, "--only", DESKTOP_ID, "--timeout", str(WAIT_S), "--",
         *QUERIES],
        capture_output=True, text=True, timeout=300,
        env=dict(os.environ, PATH=os.path.join(prefix, "bin") + ":" + os.environ["PATH"]))
    if done.returncode != 0:
        raise Failure("gnome-search failed (%d): %s" % (done.returncode, done.stderr))
    expect_answers("GNOME Shell's results", expected, answers(done.stdout, DESKTOP_ID), QUERIES)


def test_krunner_matches_what_the_search_service_finds(run):
    prefix = installed_prefix(run)
    binary = os.environ.get("E2E_KRUNNER_QUERY_BIN")
    if not binary or not os.access(binary, os.X_OK):
        raise Failure("E2E_KRUNNER_QUERY_BIN names no krunner-query-bin (%r); the test build "
                      "makes it when libkf5runner-dev is installed" % binary)
    start_service(run, prefix, private_home(run))
    expected = {query: matched(query) for query in QUERIES}
    # "5 mi" twice: the first starts the service, the second finds it running.
    queries = ["5 mi"] + QUERIES
    done = subprocess.run(
        [os.path.join(HERE, "krunner-query", "krunner-query"), "--data",
         os.path.join(prefix, "share"), "--runner", "quantora", "--timeout",
         str(WAIT_S * 1000), "--", *queries],
        capture_output=True, text=True, timeout=300,
        env=dict(os.environ, KRUNNER_QUERY_BIN=binary))
    if done.returncode != 0:
        raise Failure("krunner-query failed (%d): %s" % (done.returncode, done.stderr))
    expect_answers("KRunner's matches", expected, answers(done.stdout, "quantora"), queries)


def started_program(run, log):
    """The Quantora the search service started, once it holds its name on the bus."""
    pid = wait_until("a Quantora to hold its name on the session bus", lambda: owner_pid(APP_ID))
    program = Program.adopt(pid, log)
    run.programs.append(program)
    return program


def test_a_chosen_result_starts_quantora_on_its_conversion_with_the_users_settings(run):
    prefix = installed_prefix(run)
    log = start_service(run, prefix, private_home(run, b'"0.0##",3,0,0\r\n'))
    ids = gdbus("org.gnome.Shell.SearchProvider2.GetInitialResultSet", "['5', 'mi']")[0]
    gdbus("org.gnome.Shell.SearchProvider2.ActivateResult", ids[0], "['5', 'mi']", "0")
    program = started_program(run, log)
    length = program.window(LENGTH)
    miles = length.box("Miles")
    miles.wait_text("5")
    length.box("Kilometers").wait_text("8.047")
    program.wait("the Miles box to have the focus", miles.focused)
    expect_equal("the windows it opened", [LENGTH], program.window_captions())
    length.button("Menu").click()
    program.window(MAIN_MENU)


def quantora_processes(binary):
    """The processes running this program file."""
    real = os.path.realpath(binary)
    pids = []
    for entry in os.listdir("/proc"):
        try:
            if entry.isdigit() and os.readlink("/proc/%s/exe" % entry) == real:
                pids.append(int(entry))
        except OSError:
            continue
    return sorted(pids)


def test_a_chosen_result_brings_the_running_quantora_forward_on_its_conversion(run):
    prefix = installed_prefix(run)
    program = run.start()
    to_main_menu(program)
    wait_until("the program to hold its name on the session bus",
               lambda: owner_pid(APP_ID) == program.process.pid)
    start_service(run, prefix, private_home(run))
    ids = gdbus("org.gnome.Shell.SearchProvider2.GetInitialResultSet", "['3', 'lb', 'to', 'kg']")[0]
    gdbus("org.gnome.Shell.SearchProvider2.ActivateResult", ids[0], "['3', 'lb', 'to', 'kg']", "0")
    mass = program.window(MASS)
    mass.box("Pounds").wait_text("3")
    mass.box("Kilograms").wait_text("1.36078")
    expect_equal("the windows it shows", sorted([MAIN_MENU, MASS]),
                 sorted(program.window_captions()))
    expect_equal("the programs running", [program.process.pid], quantora_processes(run.binary))
