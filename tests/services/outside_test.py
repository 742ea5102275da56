"""Checks the services against programs that are not ours. Takes the folder of the built programs."""

import datetime
import http.server
import json
import os
import pathlib
import shutil
import ssl
import subprocess
import sys
import tempfile
import threading
import unittest

import icalendar

BIN = pathlib.Path(sys.argv.pop(1))


class OutsideTest(unittest.TestCase):
    def setUp(self):
        self.home = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.game = shutil.copytree(BIN.parent / "share/tilewright/content/games/numbers", self.home / "numbers")
        (self.game / "services").mkdir(exist_ok=True)

    def start(self):
        """Answers the driver once the game runs."""
        command = [BIN / "tilewright-drive", self.game, "--data-dir", self.home / "data"]
        driver = self.enterContext(subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                                    stderr=subprocess.PIPE, text=True, bufsize=1,
                                                    env=os.environ | {"no_proxy": "127.0.0.1"}))
        driver.stdin.write("wait 1\n")
        self.assertEqual(json.loads(driver.stdout.readline()), {"ok": True})
        return driver

    def test_the_calendar_has_a_weekly_event_for_each_day(self):
        text = "Déjà vu; a comma, a \\ and\nEND:VEVENT " + "♫" * 60
        (self.game / "services/reminders.json").write_text(json.dumps({"all": [text]}))
        self.start()

        document = (self.home / "data/reminders.ics").read_bytes()
        for line in document.split(b"\r\n"):
            self.assertLessEqual(len(line.decode().encode()), 75)
        events = icalendar.Calendar.from_ical(document).walk("VEVENT")
        self.assertEqual([event.decoded("DTSTART").date() for event in events],
                         [datetime.date(2024, 1, day) for day in range(1, 8)])
        self.assertEqual(len({event["UID"] for event in events}), 7)
        for event in events:
            self.assertEqual((event.errors, event["RRULE"]["FREQ"], event["DESCRIPTION"]), ([], ["WEEKLY"], text))

    def test_the_shipped_settings_do_not_even_load_the_network_libraries(self):
        libraries = pathlib.Path(f"/proc/{self.start().pid}/maps").read_text()
        self.assertNotIn("libcurl", libraries)
        self.assertNotIn("libcrypto", libraries)

    def test_a_server_that_nobody_vouches_for_is_refused(self):
        certificate = self.home / "server.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                        "subjectAltName=IP:127.0.0.1", "-keyout", certificate, "-out", certificate],
                       check=True, capture_output=True)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate)
        server = self.enterContext(http.server.HTTPServer(("127.0.0.1", 0), http.server.BaseHTTPRequestHandler))
        server.socket = context.wrap_socket(server.socket, server_side=True)
        threading.Thread(target=server.handle_request, daemon=True).start()
        (self.game / "services/settings.json").write_text(json.dumps({
            "promotions_catalog_address": f"https://127.0.0.1:{server.server_port}/catalog.json",
            "promotion_attempts": 1, "seconds_between_promotion_attempts": 1}))

        failure = next(line for line in self.start().stderr if "Could not download" in line)
        self.assertIn("certificate", failure)


unittest.main()
