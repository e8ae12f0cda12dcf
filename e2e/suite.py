"""End-to-end tests of the real Quantora program. Run through e2e/run, which provides the
private X server and accessibility bus; each test starts the program afresh in a new
empty working directory (where it reads and writes settings.qu).

The tests are the test_* functions of the e2e/test_*.py modules, run module by module in
the order the functions are written."""

import argparse
import glob
import importlib
import os
import sys
import tempfile
import time
import traceback

from driver import Failure
from steps import Run


def collect():
    here = os.path.dirname(os.path.abspath(__file__))
    tests = []
    for path in sorted(glob.glob(os.path.join(here, "test_*.py"))):
        module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        tests += [value for name, value in vars(module).items()
                  if name.startswith("test_") and callable(value)]
    return tests


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("names", nargs="*", help="run only the tests whose names contain these")
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="runs.", dir=os.environ.get("E2E_WORK"))
    chosen = [t for t in collect()
              if not args.names or any(n in t.__name__ for n in args.names)]
    passed = failed = 0
    began = time.monotonic()
    for test in chosen:
        run = Run(args.binary, root)
        t0 = time.monotonic()
        try:
            test(run)
        except Exception as error:  # any error fails this test and the suite goes on
            failed += 1
            detail = str(error) if isinstance(error, Failure) else traceback.format_exc()
            print("FAIL %s (%.1fs)\n  %s" % (test.__name__, time.monotonic() - t0,
                                            detail.replace("\n", "\n  ")), flush=True)
        else:
            passed += 1
            print("PASS %s (%.1fs)" % (test.__name__, time.monotonic() - t0), flush=True)
        finally:
            run.finish()
    print("e2e: %d tests in %.1fs" % (len(chosen), time.monotonic() - began))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or not chosen else 0


if __name__ == "__main__":
    sys.exit(main())
