"""Starts the real executable. Run under xvfb-run, with the folder of the executables as the argument."""

import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BIN = pathlib.Path(sys.argv.pop(1))
PATIENCE = 120


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout


class RealWindow(unittest.TestCase):
    def setUp(self):
        self.home = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = dict(os.environ, XDG_DATA_HOME=str(self.home), XDG_CACHE_HOME=str(self.home / "cache"),
                                SDL_AUDIODRIVER="none-such")

    def run_game(self, *arguments):
        return subprocess.run([BIN / "tilewright", *arguments], env=self.environment, capture_output=True, text=True,
                              timeout=PATIENCE)

    def middle_of(self, control_id, size):
        """Where a control of the menu lies, as the driver sees it."""
        answers = subprocess.run([BIN / "tilewright-drive", "numbers", "--data-dir", self.home / "driver", "--size", size],
                                 input="wait 2\nstate\n", capture_output=True, text=True, check=True).stdout
        controls = json.loads(answers.splitlines()[-1])["controls"]
        x, y, width, height = next(control["rect"] for control in controls if control["id"] == control_id)
        return x + width // 2, y + height // 2

    def test_a_click_in_a_wide_window_starts_a_level_and_a_signal_quits_cleanly(self):
        game = subprocess.Popen([BIN / "tilewright"], env=self.environment, stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.kill)
        folder = self.home / "tilewright/numbers"
        events = folder / "analytics.jsonl"
        # The driver lays the menu out in the column that a window of that size shows.
        x, y = self.middle_of("main/play_0", "1000x800")

        deadline = time.monotonic() + PATIENCE
        while not (events.exists() and "level_start" in events.read_text()):
            self.assertIsNone(game.poll(), "the game ended")
            self.assertLess(time.monotonic(), deadline, "no level started")
            window = xdotool("search", "--sync", "--onlyvisible", "--pid", game.pid).split()[0]
            xdotool("windowmove", window, 0, 0, "windowsize", window, 1000, 800, "sleep", 0.5,
                    "mousemove", x, y, "click", 1, "sleep", 0.5)

        game.send_signal(signal.SIGTERM)
        log = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0, log)
        self.assertNotIn("[error]", log)
        self.assertTrue((folder / "b50ab2be3875eee6").exists())

    def test_no_display_is_one_sentence_and_a_failure(self):
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"):
            self.environment.pop(variable, None)
        result = self.run_game()
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\ATilewright found no display[^\n]*\.\n\Z")

    def test_an_old_opengl_is_one_sentence_and_a_failure(self):
        self.environment.update(LIBGL_ALWAYS_SOFTWARE="1", __GLX_VENDOR_LIBRARY_NAME="mesa",
                                MESA_GLES_VERSION_OVERRIDE="2.0")
        result = self.run_game()
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\ATilewright needs OpenGL ES 3[^\n]*\.\n\Z")

    def test_an_unknown_game_gets_the_list(self):
        games = self.run_game("--list").stdout
        self.assertEqual(len(games.splitlines()), len(list((BIN.parent / "share/tilewright/content/games").iterdir())))
        result = self.run_game("../common")
        self.assertEqual(result.returncode, 2)
        self.assertIn(games, result.stderr)


if __name__ == "__main__":
    unittest.main()
