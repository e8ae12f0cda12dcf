"""A real screen reader listening to the program: Orca, started through e2e/orca-session in
the test's desktop session, with a voice that writes each utterance to a file. A test
marks where it is in that file and waits, with a deadline, for what is said after it."""

import os
import signal
import subprocess
import tempfile
import time

from driver import DEFAULT_TIMEOUT, Failure, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
STARTUP_TIMEOUT = 60.0


class ScreenReader:
    """Orca for the span of one test. Handed to Run.helpers, which stops it at the end."""

    def __init__(self, run):
        self.dir = tempfile.mkdtemp(prefix="orca.", dir=run.root)
        self.spoken_path = os.path.join(self.dir, "spoken.txt")
        self.process = subprocess.Popen(
            [os.path.join(HERE, "orca-session"), self.dir], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.dir, "session.err"), "wb"),
            start_new_session=True)
        run.helpers.append(self)
        wait_until("Orca to start speaking",
                   lambda: os.path.exists(os.path.join(self.dir, "ready")) or self._ended(),
                   timeout=STARTUP_TIMEOUT)
        if self._ended():
            raise Failure("the screen reader did not start:\n%s" % self._log("session.err"))
        self._mark = 0

    def _ended(self):
        return self.process.poll() is not None

    def _log(self, name, limit=3000):
        try:
            with open(os.path.join(self.dir, name), "rb") as f:
                return f.read()[-limit:].decode("utf-8", "replace")
        except OSError:
            return ""

    def spoken(self):
        """Everything said so far, one utterance a line."""
        try:
            with open(self.spoken_path, "rb") as f:
                return f.read().decode("utf-8", "replace")
        except FileNotFoundError:
            return ""

    def mark(self):
        """From here on: what later waits look at."""
        self._mark = len(self.spoken())

    def since_mark(self):
        return self.spoken()[self._mark:]

    def wait_for(self, *texts, timeout=DEFAULT_TIMEOUT, program=None):
        """Waits until everything said since the mark holds each of the texts, in that
        order, and returns it."""
        def heard():
            said = self.since_mark()
            at = 0
            for text in texts:
                at = said.find(text, at)
                if at < 0:
                    return None
                at += len(text)
            return said

        return wait_until("the screen reader to say %s" % " then ".join(map(repr, texts)),
                          heard, timeout=timeout, last=self.since_mark,
                          screen=program.screen if program else None)

    def expect_silent_about(self, text, settle, program=None):
        """Fails if `text` is said after the mark, once `settle()` (something that is
        said after it) has been heard."""
        said = settle()
        if text in said:
            raise Failure("the screen reader said %r: %r" % (text, said))

    # What Run.finish asks of its helpers.

    def poll(self):
        return self.process.poll()

    def kill(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + 10
        while self.process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)

    def wait(self):
        return self.process.wait()
