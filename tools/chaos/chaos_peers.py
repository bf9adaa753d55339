#!/usr/bin/env python3
"""The peers of a chaos run, all on this machine: a DUATS host, the update and
account web server, a GPS and a traffic receiver on pseudo-terminals.

    chaos_peers.py FOLDER SEED

Writes FOLDER/peers.env (DUATS_PORT, HTTP_PORT, GPS_PATH, TRAFFIC_PATH) once
every peer listens, then serves until it is stopped. Each peer misbehaves now
and then as real ones do: slow or cut-short answers, refusals, questions the
program's script did not expect, silence, garbage on the line. What it did is
logged to FOLDER/peers.log.
"""

import http.server
import math
import os
import random
import socket
import socketserver
import sys
import threading
import time
import tty

FOLDER = sys.argv[1]
SEED = int(sys.argv[2])
LOG_LOCK = threading.Lock()
LOG = open(os.path.join(FOLDER, "peers.log"), "a", buffering=1)


def log(peer, text):
    with LOG_LOCK:
        LOG.write("%8.1f %s: %s\n" % (time.monotonic(), peer, text))


# ---------------------------------------------------------------- DUATS host

BRIEFING = "".join(
    "KSEA %02d1853Z 17008KT 10SM FEW045 BKN250 12/06 A3002 RMK AO2 SLP170\r\n" % (day % 28 + 1)
    for day in range(40))


class DuatsSession(socketserver.BaseRequestHandler):
    """One caller: log-on prompts, then a command prompt per line until
    #BYE, each answer chosen at random."""

    counter = 0

    def setup(self):
        DuatsSession.counter += 1
        self.rng = random.Random(SEED * 1000 + DuatsSession.counter)
        self.buffer = b""
        self.request.settimeout(120)

    def send(self, text):
        self.request.sendall(text.encode("latin-1", "replace"))

    def line(self):
        while b"\r" not in self.buffer and b"\n" not in self.buffer:
            data = self.request.recv(4096)
            if not data:
                raise ConnectionError("caller hung up")
            self.buffer += data
        cut = min(i for i in (self.buffer.find(b"\r"), self.buffer.find(b"\n")) if i >= 0)
        text, self.buffer = self.buffer[:cut], self.buffer[cut + 1:].lstrip(b"\n")
        return text.decode("latin-1")

    def answer(self, command):
        kind = self.rng.choice(["text"] * 5 + ["slow", "refused", "question", "long", "silent", "cut"])
        log("duats", "%r -> %s" % (command[:60], kind))
        if kind == "text":
            self.send("\r\n" + BRIEFING[: self.rng.randint(80, len(BRIEFING))])
        elif kind == "slow":
            for i in range(self.rng.randint(5, 40)):
                self.send("slow line %d of the host's answer\r\n" % i)
                time.sleep(1)
        elif kind == "refused":
            self.send("\r\n*** REQUEST REJECTED ***\r\nINVALID DATA IN FIELD 3\r\n")
        elif kind == "question":
            self.send("\r\n" + self.rng.choice(["Cancel flight plan? [Y/N]", "Plan another flight [Y/N]?",
                                                "Enter route (or RETURN for direct):"]))
            log("duats", "question answered with %r" % self.line())
        elif kind == "long":
            self.send("\r\n" + BRIEFING * self.rng.randint(20, 400))
        elif kind == "silent":
            time.sleep(self.rng.randint(5, 60))
        elif kind == "cut":
            self.send("\r\nPARTIAL ANSW")
            raise ConnectionError("hung up mid-answer")

    def handle(self):
        try:
            if self.rng.random() < 0.1:
                log("duats", "refuses the call")
                self.send("DUAT service\r\nSystem unavailable, try later\r\n")
                return
            self.send("DUAT service\r\nEnter access code or last name:")
            self.line()
            self.send("\r\nEnter password:")
            self.line()
            if self.rng.random() < 0.1:
                log("duats", "refuses the password")
                self.send("\r\nInvalid access code or password\r\n")
                return
            self.send("\r\nWelcome. Press RETURN")
            self.line()
            while True:
                self.send("\r\nEnter command (or quit)")
                command = self.line()
                if command.upper().startswith("#BYE"):
                    self.send("\r\nThank you for using DUAT. Transaction number: 123\r\nend DUAT session\r\n")
                    return
                self.answer(command)
        except (OSError, ConnectionError) as error:
            log("duats", "session ends: %s" % error)


class ThreadingTCP(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True


# ------------------------------------------------------ update and account server

class WebPeer(http.server.BaseHTTPRequestHandler):
    counter = 0
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, kind="text/plain"):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        WebPeer.counter += 1
        rng = random.Random(SEED * 7919 + WebPeer.counter)
        path = self.path.split("?")[0].lstrip("/")
        known = {
            "getok.php": "OK\n",
            "accountinfo.php": "*** No Record ***\n",
            "auregister.php": "*** No Record ***\n",
            "tfrcsc.php": "",
            "updatesoftware.php": "NONE\n",
        }
        kind = rng.choice(["known"] * 6 + ["html404", "html500", "slow", "cut", "long"])
        log("web", "%s -> %s" % (self.path[:80], kind))
        try:
            if kind == "known":
                self.reply(200, known.get(path, "<html><body><h1>%s</h1><p>Page of the test server.</p></body></html>"
                                          % path), "text/html" if path not in known else "text/plain")
            elif kind == "html404":
                self.reply(404, "<html><head><title>404 Not Found</title></head><body>Not Found</body></html>",
                           "text/html")
            elif kind == "html500":
                self.reply(500, "<html><body><h1>Internal Server Error</h1></body></html>", "text/html")
            elif kind == "slow":
                body = known.get(path, "<html><body>slow page</body></html>")
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                for ch in body:
                    self.wfile.write(ch.encode())
                    self.wfile.flush()
                    time.sleep(0.5)
            elif kind == "cut":
                self.send_response(200)
                self.send_header("Content-Length", "100000")
                self.end_headers()
                self.wfile.write(b"OK\nthe rest never comes")
                self.wfile.flush()
                self.close_connection = True
            elif kind == "long":
                self.reply(200, "X" * rng.randint(100000, 5000000))
        except OSError as error:
            log("web", "reply ends: %s" % error)


class ThreadingHTTP(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


# ------------------------------------------------------------- serial devices

def pty_device(name):
    """A pseudo-terminal whose slave is linked as FOLDER/name; returns the
    master and the link."""
    master, slave = os.openpty()
    tty.setraw(slave)
    link = os.path.join(FOLDER, name)
    if os.path.lexists(link):
        os.unlink(link)
    os.symlink(os.ttyname(slave), link)
    os.set_blocking(master, False)
    # The slave stays open here too, so the line never hangs up between the
    # program's opens.
    return master, slave, link


def write_some(master, data):
    try:
        os.write(master, data)
    except BlockingIOError:
        pass        # nobody reads: the line's buffer is full
    try:
        while os.read(master, 4096):
            pass    # what the program sends to the device
    except (BlockingIOError, OSError):
        pass


def nmea(body):
    total = 0
    for ch in body.encode():
        total ^= ch
    return "$%s*%02X\r\n" % (body, total)


def degrees(value, hemispheres, width):
    hemisphere = hemispheres[0] if value >= 0 else hemispheres[1]
    value = abs(value)
    whole = int(value)
    return "%0*d%07.4f" % (width, whole, (value - whole) * 60), hemisphere


def gps_feed(master):
    """Flies KSEA to KBLI at 120 kt, one fix a second, with now and then a
    damaged sentence, noise or a silence."""
    rng = random.Random(SEED * 31 + 1)
    start, end = (47.4490, -122.3093), (48.7928, -122.5375)
    legs = 3600
    step = 0
    while True:
        fraction = (step % legs) / legs
        lat = start[0] + (end[0] - start[0]) * fraction
        lon = start[1] + (end[1] - start[1]) * fraction
        altitude = 4500 + rng.uniform(-30, 30)
        clock = time.gmtime()
        hms = time.strftime("%H%M%S", clock)
        dmy = time.strftime("%d%m%y", clock)
        la, ns = degrees(lat, "NS", 2)
        lo, ew = degrees(lon, "EW", 3)
        sentences = [
            nmea("GPRMC,%s,A,%s,%s,%s,%s,120.0,354.0,%s,15.5,E" % (hms, la, ns, lo, ew, dmy)),
            nmea("GPGGA,%s,%s,%s,%s,%s,1,08,0.9,%.1f,M,-17.0,M,," % (hms, la, ns, lo, ew, altitude * 0.3048)),
            nmea("GPGSA,A,3,04,05,09,12,24,25,29,31,,,,,1.8,0.9,1.5"),
            nmea("GPGSV,2,1,08,04,45,120,40,05,30,200,38,09,60,045,44,12,15,300,30"),
            nmea("GPGSV,2,2,08,24,70,090,45,25,10,250,25,29,35,160,39,31,05,010,20"),
        ]
        roll = rng.random()
        if roll < 0.03:
            sentences = [bytes(rng.randrange(256) for _ in range(rng.randint(1, 300))).decode("latin-1")]
        elif roll < 0.05:
            sentences[0] = sentences[0][:-5] + "*00\r\n"
        elif roll < 0.06:
            log("gps", "silent for a while")
            time.sleep(rng.randint(5, 40))
        write_some(master, "".join(sentences).encode("latin-1"))
        step += 1
        time.sleep(1)


def zaon_frame(plain):
    frame = bytearray(b"$")
    total = 0
    for byte in plain:
        sent = byte if byte in (0, 0x5A) else byte ^ 0x5A
        frame.append(sent)
        total = (total + sent) & 0xFF
    frame.append(total)
    return bytes(frame)


def traffic_feed(master):
    """A portable traffic receiver: own altitude and up to three targets,
    moving, one frame a second, now and then a damaged frame."""
    rng = random.Random(SEED * 37 + 2)
    tick = 0
    while True:
        plain = bytearray(21)
        plain[0] = 45
        for slot in range(3):
            base = 4 + slot * 5
            if base + 4 >= 21 or rng.random() < 0.3:
                continue
            plain[base] = rng.randint(0, 50)
            plain[base + 1] = (tick * 3 + slot * 40) % 256
            plain[base + 2] = rng.randint(0, 255)
            plain[base + 3] = rng.randint(0, 255)
        frame = zaon_frame(bytes(plain))
        if rng.random() < 0.05:
            frame = frame[: rng.randint(1, len(frame))]
        write_some(master, frame)
        tick += 1
        time.sleep(1)


def main():
    duats = ThreadingTCP(("127.0.0.1", 0), DuatsSession)
    web = ThreadingHTTP(("127.0.0.1", 0), WebPeer)
    gps_master, _gps_slave, gps_link = pty_device("gps")
    traffic_master, _traffic_slave, traffic_link = pty_device("traffic")
    for target, args in ((duats.serve_forever, ()), (web.serve_forever, ()), (gps_feed, (gps_master,)),
                         (traffic_feed, (traffic_master,))):
        threading.Thread(target=target, args=args, daemon=True).start()
    ready = os.path.join(FOLDER, "peers.env")
    with open(ready + ".new", "w") as out:
        out.write("DUATS_PORT=%d\nHTTP_PORT=%d\nGPS_PATH=%s\nTRAFFIC_PATH=%s\n"
                  % (duats.server_address[1], web.server_address[1], gps_link, traffic_link))
    os.rename(ready + ".new", ready)
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main()
