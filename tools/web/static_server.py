#!/usr/bin/python3
"""The web site served as a static host would: only the files of one folder,
no listing of folders, the right MIME types, and a file's .br or .gz sibling
to a browser that accepts it. The service worker is never kept in the
browser's HTTP cache, so a new build is seen on the next visit.

Run as a program (serve.sh does) or used by the browser tests through serve().
"""
import argparse
import functools
import http.server
import os
import pathlib
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class StaticHandler(http.server.BaseHTTPRequestHandler):
    """GET and HEAD of the site's files; anything else is refused."""

    def __init__(self, *arguments, root, quiet, **options):
        self.root = root
        self.quiet = quiet
        super().__init__(*arguments, **options)

    def log_message(self, *arguments):
        if not self.quiet:
            super().log_message(*arguments)

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def site_file(self):
        """The file the path names inside the site, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        candidate = (self.root / path.lstrip("/")).resolve()
        if self.root not in candidate.parents or not candidate.is_file():
            return None
        if candidate.suffix in (".gz", ".br"):
            return None  # siblings are served only in place of their file
        return candidate

    def answer(self, send_body):
        if urllib.parse.urlsplit(self.path).path in self.server.failing:
            self.send_error(503, "Made to fail")
            return
        found = self.site_file()
        if found is None:
            self.send_error(404, "Not found")
            return
        body_path, encoding = found, None
        accepted = self.headers.get("Accept-Encoding", "")
        for name, suffix in ENCODINGS:
            sibling = found.with_name(found.name + suffix)
            if name in accepted and sibling.is_file():
                body_path, encoding = sibling, name
                break
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(found.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(body_path.stat().st_size))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if found.name == "service-worker.js":
            self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if send_body:
            with open(body_path, "rb") as body:
                self.wfile.write(body.read())


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that leaves mid-download (a reload, a closed tab) is no fault of the site.
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, client_address)


def serve(root, port=0, quiet=True):
    """The site on 127.0.0.1:port (0: a free one), served from a thread until shut down."""
    handler = functools.partial(StaticHandler, root=pathlib.Path(root).resolve(), quiet=quiet)
    server = SiteServer(("127.0.0.1", port), handler)
    server.failing = set()  # paths answered with an error, for tests of failed downloads
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", type=pathlib.Path, help="the site's folder (build-web/dist)")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not (args.root / "index.html").is_file():
        parser.error(f"{args.root} holds no index.html")
    server = serve(args.root, args.port, quiet=False)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
