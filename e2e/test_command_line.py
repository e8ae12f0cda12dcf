"""How the program is started: where the settings file goes when the desktop entry starts
it (as an applications menu does, in the home directory) and with --config-dir, and on
which display its windows open when there is no X server."""

import configparser
import os
import shlex
import shutil
import stat
import subprocess
import tempfile

from driver import Failure, wait_until
from steps import (DEFAULT_SETTINGS_FILE, MAIN_MENU, SETTINGS, START_SCREEN, expect_equal,
                   expect_exit_0, ok_and_quit, open_window, read_file, to_main_menu)

HERE = os.path.dirname(os.path.abspath(__file__))
DESKTOP_ID = "org.quantora.Quantora.desktop"


def desktop_entry(binary):
    """The desktop entry installed beside the binary (a package's), else the checkout's."""
    installed = os.path.join(os.path.dirname(binary), "..", "share", "applications", DESKTOP_ID)
    return installed if os.path.exists(installed) else os.path.join(HERE, "..", "data", DESKTOP_ID)


def exec_arguments(binary):
    """The arguments the desktop entry's Exec line gives the program, as a launcher reads
    them: quoted as a shell would, field codes such as %U dropped."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop_entry(binary), encoding="utf-8")
    words = shlex.split(entry["Desktop Entry"]["Exec"])
    expect_equal("the program the desktop entry starts", "quantora", words[0])
    return [w for w in words[1:] if not (len(w) == 2 and w.startswith("%"))]


def start_as_desktop(run, home, **variables):
    """Starts the program as a launcher does: in the home directory, with the desktop's
    environment, choosing the display itself (no QT_QPA_PLATFORM)."""
    return run.start(env={"HOME": home, **variables}, args=exec_arguments(run.binary), cwd=home,
                     unset=("XDG_CONFIG_HOME", "QT_QPA_PLATFORM"))


def save_settings_and_quit(program, path, expected=DEFAULT_SETTINGS_FILE):
    settings = open_window(program, to_main_menu(program), "Settings", SETTINGS)
    settings.button("Save Settings").click()
    program.wait("%s to hold %r" % (path, expected), lambda: read_file(path) == expected)
    ok_and_quit(program, settings)


def mode(path):
    return stat.S_IMODE(os.stat(path).st_mode)


def private_home(run):
    home = tempfile.mkdtemp(prefix="home.", dir=run.root)
    os.chmod(home, 0o755)  # as a home usually is; what the program makes must not follow it
    return home


def test_desktop_entry_keeps_settings_in_dot_config(run):
    home = private_home(run)
    program = start_as_desktop(run, home)
    directory = os.path.join(home, ".config", "quantora")
    save_settings_and_quit(program, os.path.join(directory, "settings.qu"))
    expect_equal("mode of ~/.config/quantora", oct(0o700), oct(mode(directory)))
    expect_equal("mode of ~/.config, made for it", oct(0o700),
                 oct(mode(os.path.join(home, ".config"))))
    expect_equal("what the home directory holds", [".config"], sorted(os.listdir(home)))
    expect_equal("what ~/.config/quantora holds", ["settings.qu"], sorted(os.listdir(directory)))


def test_desktop_entry_follows_xdg_config_home(run):
    home = private_home(run)
    config = os.path.join(run.root, "elsewhere", "config")  # neither exists yet
    program = start_as_desktop(run, home, XDG_CONFIG_HOME=config)
    save_settings_and_quit(program, os.path.join(config, "quantora", "settings.qu"))
    expect_equal("mode of $XDG_CONFIG_HOME/quantora", oct(0o700),
                 oct(mode(os.path.join(config, "quantora"))))
    expect_equal("what the home directory holds", [], os.listdir(home))


def test_config_dir_reads_and_writes_settings_there(run):
    cwd = tempfile.mkdtemp(prefix="cwd.", dir=run.root)
    directory = tempfile.mkdtemp(prefix="settings dir.", dir=run.root)
    path = os.path.join(directory, "settings.qu")
    with open(path, "wb") as f:
        f.write(b'"0.0##",3,0,0\r\n')
    program = run.start(args=["--config-dir", directory], cwd=cwd)
    settings = open_window(program, to_main_menu(program), "Settings", SETTINGS)
    settings.box("Decimal places number").wait_text("3")
    os.remove(path)
    settings.button("Save Settings").click()
    program.wait("%s to be written again" % path, lambda: read_file(path))
    expect_equal("settings.qu written in the --config-dir", b'"0.0##",3,0,0\r\n', read_file(path))
    expect_equal("what the current directory holds", [], os.listdir(cwd))
    ok_and_quit(program, settings)


def press_by_action(button):
    """Presses a button through its accessible action: there is no X server to click in
    on a Wayland display."""
    button.accessible.get_action_iface().do_action(0)


def test_without_an_x_display_the_windows_open_on_wayland(run):
    if shutil.which("weston") is None:
        raise Failure("weston is missing (scripts/install-deps test installs it)")
    runtime = os.environ["XDG_RUNTIME_DIR"]
    socket = "wayland-quantora-%d" % os.getpid()
    log = open(os.path.join(run.root, socket + ".log"), "wb")
    compositor = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0",
         "--no-config"], stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    log.close()
    run.helpers.append(compositor)
    wait_until("the Wayland compositor's socket",
               lambda: os.path.exists(os.path.join(runtime, socket)))

    env = {"WAYLAND_DISPLAY": socket}
    if "ASAN_OPTIONS" in os.environ:
        # What Qt's Wayland client keeps until exit is allocated inside libwayland-client,
        # which has no frame pointers: only a full unwind reaches the Qt frame that the
        # leak suppression names.
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
    program = run.start(env=env, unset=("DISPLAY", "QT_QPA_PLATFORM"))
    start = program.window(START_SCREEN, on_x=False)
    press_by_action(start.button("OK"))
    menu = program.window(MAIN_MENU, on_x=False)
    press_by_action(menu.button("Quit"))
    expect_exit_0(program)
    output = program.output()
    if "platform plugin" in output:
        raise Failure("Qt complained about its platform plugin\n" + output)
