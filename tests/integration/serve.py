#!/usr/bin/env python3
"""serve.py DIR PORT_FILE LOG_FILE: a small HTTP server on 127.0.0.1 for integration scripts.

Answers GET and HEAD with the regular files below DIR and 404 for anything else (folders, names
outside DIR, missing files). A file NAME.generate stands for NAME answered as a hostile server
would, by its one line: "size N" sends N bytes, "slow N" announces N bytes and sends one every
half second, "redirect URL" redirects to URL. It listens on a free port and writes the port number to PORT_FILE
once it accepts connections; each request is appended to LOG_FILE as "METHOD TARGET STATUS"
before it is answered. It ends on SIGTERM, or by itself when the process that started it is
gone, so a killed test run leaves no server behind.
"""
import http.server
import os
import signal
import sys
import threading
import time
import urllib.parse


def main():
    root, port_file, log_file = sys.argv[1:4]
    root = os.path.realpath(root)
    parent = os.getppid()
    log = open(log_file, "a", buffering=1, encoding="utf-8")

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.answer(with_body=True)

        def do_HEAD(self):
            self.answer(with_body=False)

        def answer(self, with_body):
            path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
            full = os.path.realpath(os.path.join(root, path.lstrip("/")))
            inside = full.startswith(root + os.sep)
            body = None
            if inside and os.path.isfile(full):
                with open(full, "rb") as f:
                    body = f.read()
            elif inside and os.path.isfile(full + ".generate"):
                with open(full + ".generate", encoding="ascii") as f:
                    kind, count = f.read().split()
                if kind == "slow":
                    return self.answer_slowly(int(count))
                if kind == "redirect":
                    log.write("%s %s 302\n" % (self.command, self.path))
                    self.send_response(302)
                    self.send_header("Location", count)
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                body = b"x" * int(count)
            status = 200 if body is not None else 404
            if body is None:
                body = b"not found\n"
            # Logged before answering, so the line is there once the client has its answer.
            log.write("%s %s %d\n" % (self.command, self.path, status))
            self.send_response(status)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if with_body:
                try:
                    self.wfile.write(body)
                except OSError:
                    pass  # the client gave up (a body larger than it takes)

        def answer_slowly(self, count):
            log.write("%s %s 200\n" % (self.command, self.path))
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(count))
            self.end_headers()
            try:
                for _ in range(count):
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.5)
            except OSError:
                pass  # the client gave up

        def log_message(self, format, *args):
            pass  # the log file above is the record; standard error stays the script's

    # Threads, so that a slow answer does not hold up the next request.
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))

    def watch_parent():
        while os.getppid() == parent:
            time.sleep(0.2)
        os._exit(0)

    threading.Thread(target=watch_parent, daemon=True).start()
    # Written whole under another name and renamed, so a reader never sees half a number.
    with open(port_file + ".tmp", "w", encoding="ascii") as f:
        f.write("%d\n" % server.server_address[1])
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
