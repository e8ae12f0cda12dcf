# Runs /usr/bin/orca unchanged but for two things a private, headless session needs:
#  1. its --debug-file is opened line-buffered, so the log can be read as Orca goes
#     (Orca opens it block-buffered);
#  2. its check for another Orca already running (`pgrep -u UID -x orca`, which looks at
#     the whole machine and matches zombies too) is answered "none", so that Orca
#     processes of other sessions neither stop this one nor call for --replace, which
#     would end them all.
import builtins
import runpy
import subprocess
import sys

ORCA = "/usr/bin/orca"
sys.argv = [ORCA] + sys.argv[1:]
_debug_file = sys.argv[sys.argv.index("--debug-file") + 1] if "--debug-file" in sys.argv else None
_open = builtins.open


def _line_buffered_debug_file(file, mode="r", *args, **kwargs):
    opens_the_log = _debug_file and file == _debug_file and "w" in mode
    if opens_the_log and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


class _NoOtherOrca(subprocess.Popen):
    def __init__(self, args, *rest, **kwargs):
        if isinstance(args, str) and args.startswith("pgrep -u") and args.endswith("-x orca"):
            args = "true"
        super().__init__(args, *rest, **kwargs)


builtins.open = _line_buffered_debug_file
subprocess.Popen = _NoOtherOrca
runpy.run_path(ORCA, run_name="__main__")
