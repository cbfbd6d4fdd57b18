#!/usr/bin/python3
"""Time to the first frame and the bytes fetched before it, in headless
Chromium over a throttled network (DevTools network emulation), for the
figures in docs/web.md.

first_frame.py SITE [--page PATH] [--mbit 20] [--runs 3] [--plain]
SITE is the folder to serve (build-web/dist); --plain serves it as a bare
folder without compressed siblings, as the page was served before it had a
site of its own.
"""
import argparse
import functools
import http.server
import pathlib
import statistics
import sys
import tempfile
import threading
import time

from browser_test import Page
from static_server import serve


class PlainHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def serve_plain(root):
    handler = functools.partial(PlainHandler, directory=str(root))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def one_run(url, profile, mbit):
    page = Page(profile, profile)
    try:
        page.driver.execute_cdp_cmd("Network.enable", {})
        page.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 20, "downloadThroughput": mbit * 1e6 / 8,
            "uploadThroughput": 5e6 / 8})
        page.open(url)
        deadline = time.monotonic() + 300
        while not page.hook("baccaratTest.firstFrameTime") and time.monotonic() < deadline:
            time.sleep(0.1)
        first = page.hook("baccaratTest.firstFrameTime")
        fetched = page.driver.execute_script(
            "return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
            ".filter((entry) => entry.startTime < arguments[0]).reduce((sum, e) => sum + e.encodedBodySize, 0);",
            first or 1e12)
        return first, fetched
    finally:
        page.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--page", default="", help="the page's path in the site (default: the site's index)")
    parser.add_argument("--mbit", type=float, default=20)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--plain", action="store_true")
    args = parser.parse_args()
    server = serve_plain(args.site) if args.plain else serve(args.site)
    url = f"http://127.0.0.1:{server.server_address[1]}/{args.page}?lang=en&test"
    times, sizes = [], []
    with tempfile.TemporaryDirectory() as profiles:
        for run in range(args.runs):
            first, fetched = one_run(url, pathlib.Path(profiles) / str(run), args.mbit)
            if first is None:
                print("the first frame never came", file=sys.stderr)
                return 1
            times.append(first / 1000)
            sizes.append(fetched)
    server.shutdown()
    print(f"first frame at {args.mbit:g} Mbit/s: min {min(times):.2f} s, median "
          f"{statistics.median(times):.2f} s, max {max(times):.2f} s; "
          f"fetched before it: {statistics.median(sizes) / 1e6:.2f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
