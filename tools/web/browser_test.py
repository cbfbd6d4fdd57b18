#!/usr/bin/python3
"""The web build played in a real headless Chromium on this machine.

Serves the site (build-web/dist/) on a loopback port of its own, as a static
host would, then: the page draws the main menu in English and in Chinese; a
click on PLAY reaches the table; a bet and DEAL deal cards; a reload keeps the
changed money; a second tab says the game is open in another tab and leaves
the records alone; the menu's share puts the game's message on the clipboard; when
IndexedDB refuses a copy, that is logged and the saves after it fail; the
browser's console shows no error; the manifest names the game and icons that
exist; a file that fails to download shows the error, and Retry loads the
game; after one visit the game starts with the network off; a phone held
upright is asked to turn, and a tap plays on. Screenshots go to the folder
given (--shots).
"""
import argparse
import json
import pathlib
import sys
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from static_server import serve

# Where the game's buttons are, as fractions of the frame (x from the left,
# y from the top), read off the 1136x640 frame.
PLAY = (567 / 1136, 238 / 640)
SHARE = (139 / 1136, 55 / 640)  # the main menu's share button
TIE = (567 / 1136, 342 / 640)
DEAL = (1047 / 1136, 598 / 640)

LOAD_SECONDS = 90   # a cold page on a slow machine: download, compile, start
ROUND_SECONDS = 40  # betting, dealing and settling one round


class Page:
    """One browser with a profile of its own (its IndexedDB survives reloads)."""

    def __init__(self, profile, shots, browser_language="en-US", window=(1136, 700), scale=1):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--use-gl=swiftshader",
                         "--enable-unsafe-swiftshader", f"--window-size={window[0]},{window[1]}",
                         f"--force-device-scale-factor={scale}", f"--user-data-dir={profile}"):
            options.add_argument(argument)
        # Headless Chromium takes navigator.language from this, not from --lang.
        options.add_experimental_option("prefs", {"intl.accept_languages": browser_language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.shots = shots
        self.console = []

    def close(self):
        self.driver.quit()

    def open(self, url):
        self.driver.get(url)

    def hook(self, expression):
        return self.driver.execute_script(f"return window.baccaratTest && ({expression});")

    def collect_console(self):
        self.console += self.driver.get_log("browser")
        return self.console

    def canvas_picture(self, name):
        """The canvas as the window shows it, saved as shots/NAME.png."""
        path = self.shots / f"{name}.png"
        self.driver.save_screenshot(str(path))
        rect = self.driver.find_element(By.ID, "canvas").rect
        box = (round(rect["x"]), round(rect["y"]),
               round(rect["x"] + rect["width"]), round(rect["y"] + rect["height"]))
        picture = Image.open(path).convert("RGB").crop(box)
        picture.save(path)
        return picture

    def click(self, where):
        canvas = self.driver.find_element(By.ID, "canvas")
        rect = canvas.rect
        dx = round((where[0] - 0.5) * rect["width"])
        dy = round((where[1] - 0.5) * rect["height"])
        ActionChains(self.driver).move_to_element_with_offset(canvas, dx, dy).click().perform()

    def wait_for(self, what, seconds, test):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            result = test()
            if result:
                return result
            time.sleep(0.25)
        raise AssertionError(f"{what}: not within {seconds} s")


def portion(picture, region, colour):
    """The portion of the region's pixels (fractions left, top, right, bottom) of a colour."""
    width, height = picture.size
    part = picture.crop((int(region[0] * width), int(region[1] * height),
                         int(region[2] * width), int(region[3] * height))).resize((160, 90))
    pixels = list(part.getdata())
    return sum(1 for pixel in pixels if colour(*pixel)) / len(pixels)


def red(r, g, b):
    return r > 90 and r > g + 50 and r > b + 40


def green(r, g, b):
    return g > 60 and g > r + 20 and g > b + 5


def colours(picture):
    return len(set(picture.resize((160, 90)).getdata()))


def looks_like_menu(picture):
    """The main menu: a red room over a green table, and more than a few colours."""
    return (colours(picture) > 200 and portion(picture, (0, 0, 1, 0.5), red) > 0.5
            and portion(picture, (0.3, 0.9, 0.7, 1), green) > 0.3)


def looks_like_table(picture):
    """The table: green felt over most of the top half."""
    return colours(picture) > 200 and portion(picture, (0, 0.1, 1, 0.5), green) > 0.5


def difference(first, second, region):
    """The portion of the region's pixels that differ between two pictures."""
    size = (320, 180)
    a = first.resize(size)
    b = second.resize(size)
    width, height = size
    box = (int(region[0] * width), int(region[1] * height),
           int(region[2] * width), int(region[3] * height))
    pa, pb = list(a.crop(box).getdata()), list(b.crop(box).getdata())
    return sum(1 for x, y in zip(pa, pb) if sum(abs(i - j) for i, j in zip(x, y)) > 60) / len(pa)


BUTTONS = (0.37, 0.3, 0.63, 0.85)  # where the menu's words differ between the languages


def same_words(picture, menus):
    """The menu's buttons read as in the Chinese menu, not as in the English one."""
    return difference(picture, menus["zh"], BUTTONS) < 0.01 < difference(picture, menus["en"], BUTTONS)


def menu_drawn(page, name):
    """The main menu's picture once the game has drawn it, else None."""
    if not page.hook("baccaratTest.firstFrameTime"):
        return None
    picture = page.canvas_picture(f"menu-{name}")
    return picture if looks_like_menu(picture) else None


class Run:
    def __init__(self, base):
        self.base = base
        self.passed = 0
        self.failed = 0
        self.figures = {}

    def check(self, name, function, *arguments):
        try:
            function(*arguments)
        except Exception as error:  # any failure of one check is reported, then the next runs
            self.failed += 1
            print(f"FAIL {name}: {error}")
            return False
        self.passed += 1
        print(f"ok   {name}")
        return True

    def menu(self, page, query, name):
        page.open(f"{self.base}?{query}")
        shot = page.wait_for(f"the main menu ({name})", LOAD_SECONDS, lambda: menu_drawn(page, name))
        self.figures[f"first frame ({name}), ms"] = round(page.hook("baccaratTest.firstFrameTime"))
        return shot


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True, type=pathlib.Path, help="the site, build-web/dist/")
    parser.add_argument("--shots", required=True, type=pathlib.Path, help="where screenshots go")
    args = parser.parse_args()
    args.shots.mkdir(parents=True, exist_ok=True)
    server = serve(args.site)
    run = Run(f"http://127.0.0.1:{server.server_address[1]}/")

    with tempfile.TemporaryDirectory() as profiles:
        menus = {}
        for lang in ("en", "zh"):
            page = Page(pathlib.Path(profiles) / lang, args.shots)
            try:
                def draw_menu(lang=lang, page=page):
                    menus[lang] = run.menu(page, f"lang={lang}&test", lang)
                run.check(f"the page draws the main menu ({lang})", draw_menu)
                if lang == "en":
                    play_at_the_table(run, page)
                else:
                    run.check("the menu's share puts the message on the clipboard and says so",
                              lambda page=page: share_to_clipboard(page))
                errors = [entry for entry in page.collect_console() if entry["level"] == "SEVERE"]
                run.check(f"no error in the browser console ({lang})", lambda errors=errors: (
                    not errors or fail("; ".join(entry["message"] for entry in errors))))
            finally:
                page.close()
        if len(menus) == 2:
            run.check("the two languages' menus differ in the buttons' words", lambda: (
                difference(menus["en"], menus["zh"], BUTTONS) > 0.03 or
                fail("the English and Chinese menus look alike")))
            page = Page(pathlib.Path(profiles) / "browser-zh", args.shots, "zh-CN")
            try:
                run.check("without ?lang the browser's language (zh-CN) decides", lambda: (
                    same_words(run.menu(page, "test", "browser-zh"), menus) or
                    fail("the menu is not the Chinese one")))
            finally:
                page.close()
        check_the_site(run, server, args.site, pathlib.Path(profiles), args.shots)
    server.shutdown()

    for name, value in run.figures.items():
        print(f"figure {name}: {value}")
    print(f"{run.passed} passed, {run.failed} failed")
    return 1 if run.failed else 0


def fail(message):
    raise AssertionError(message)


def sounds(page, name):
    """How many times the game has played the effect so far."""
    return page.hook("baccaratTest.audioRecord()").split("\n").count(f"effect {name}")


def settled_rounds(page):
    """Rounds whose outcome the player heard: a Tie bet is won (win_0) or lost (fail)."""
    return sounds(page, "win_0.ogg") + sounds(page, "fail.ogg")


def bet_tie_and_deal(page):
    """At the table: a Tie bet (the money changes whatever the outcome), then DEAL."""
    bets = sounds(page, "jettonBet.ogg")
    # The level's welcome message takes the first clicks while it shows.
    page.wait_for("the Tie bet taken", ROUND_SECONDS, lambda: (
        page.click(TIE) or time.sleep(0.5) or sounds(page, "jettonBet.ogg") > bets))
    dealt = sounds(page, "dealCard.ogg")
    page.click(DEAL)
    page.wait_for("a card dealt", ROUND_SECONDS, lambda: sounds(page, "dealCard.ogg") > dealt)


def wait_until_settled(page, rounds):
    page.wait_for("the round settled", ROUND_SECONDS, lambda: settled_rounds(page) > rounds)


def to_table(page, shot):
    page.click(PLAY)
    page.wait_for("the table after PLAY", ROUND_SECONDS,
                  lambda: looks_like_table(page.canvas_picture(shot)))


def share_to_clipboard(page):
    """The main menu's share button: the game's share message on the clipboard (its
    download address ends it), and the player told so in Chinese."""
    origin = page.driver.current_url.split("/?")[0]
    page.driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    page.click(SHARE)
    message = page.wait_for("the share's outcome", ROUND_SECONDS,
                            lambda: page.hook("baccaratTest.lastShareMessage()"))
    if "分享的文字已复制到剪贴板。" not in message:
        fail(f"the player was told: {message!r}")
    copied = page.driver.execute_async_script(
        "navigator.clipboard.readText().then(arguments[0], () => arguments[0](null));")
    if not copied or "http" not in copied:
        fail(f"the clipboard holds {copied!r}")
    page.canvas_picture("shared")


def status_line(page):
    return page.driver.execute_script("return document.getElementById('failure-text').textContent;")


def second_tab_stays_out(page, base):
    """While this tab plays, another of the same browser shows the notice, never draws the
    game and never mounts the records' folder; this tab plays on afterwards."""
    first = page.driver.current_window_handle
    money = page.hook("baccaratTest.playerMoney()")
    page.driver.switch_to.new_window("tab")
    try:
        page.open(f"{base}?lang=en&test")
        page.wait_for("the other tab's notice", LOAD_SECONDS,
                      lambda: "The game is open in another tab." in status_line(page))
        time.sleep(2)  # it stays so
        page.canvas_picture("second-tab")
        if page.hook("baccaratTest.firstFrameTime"):
            fail("the second tab drew the game")
        if page.driver.execute_script("return FS.analyzePath('/records').exists;"):
            fail("the second tab made the records' folder")
        if "another tab" not in status_line(page):
            fail(f"the notice went: {status_line(page)!r}")
    finally:
        page.driver.close()
        page.driver.switch_to.window(first)
    if page.hook("baccaratTest.playerMoney()") != money:
        fail("the first tab's money changed")


def play_at_the_table(run, page):
    if not run.check("a click on PLAY reaches the table", lambda: to_table(page, "table")):
        return
    state = {"before": page.hook("baccaratTest.playerMoney()")}

    def deal():
        bet_tie_and_deal(page)
        page.canvas_picture("round")

    if not run.check("a Tie bet and DEAL deal the cards", deal):
        return

    def reload_keeps_money():
        wait_until_settled(page, 0)
        after = page.hook("baccaratTest.playerMoney()")
        if after == state["before"]:
            fail(f"the round left the money at {after}")
        page.wait_for("the records copied to IndexedDB", ROUND_SECONDS,
                      lambda: not page.hook("baccaratTest.syncing()"))
        page.canvas_picture("settled")
        page.driver.refresh()
        page.wait_for("the menu after the reload", LOAD_SECONDS,
                      lambda: menu_drawn(page, "reloaded"))
        money = page.hook("baccaratTest.playerMoney()")
        if money != after:
            fail(f"the money was {after} before the reload and {money} after it")
        # The atomic save's temporary file was renamed away before the copy.
        records = page.driver.execute_script("return FS.readdir('/records/');")
        if "custom.dat" not in records or any(name.endswith(".saving") for name in records):
            fail(f"the records' folder holds {records}")
        run.figures["money before the round, after it, after the reload"] = (
            f"{state['before']:.0f}, {after:.0f}, {money:.0f}")

    if not run.check("a reload keeps the changed money", reload_keeps_money):
        return
    run.check("a second tab says the game is open in another tab and leaves the records alone",
              lambda: second_tab_stays_out(page, run.base))

    def failed_copy_fails_saves():
        # IndexedDB refuses every copy from now on, as when the browser's quota is full.
        page.driver.execute_script(
            "FS.syncfs = (populate, done) => setTimeout(() => done(new Error('quota')), 0);")
        to_table(page, "table-again")
        refused = "the records could not be copied to IndexedDB"
        failed = "the records could not be kept"

        def logged(text):
            return any(text in entry["message"] for entry in page.collect_console())

        # The first round's save starts a copy that fails; the next round's save then fails.
        for _ in range(2):
            rounds = settled_rounds(page)
            bet_tie_and_deal(page)
            wait_until_settled(page, rounds)
            page.wait_for("the refused copy logged", ROUND_SECONDS, lambda: logged(refused))
        if not logged(failed):
            fail(f"no console line says {failed!r}")

    run.check("a failed copy to IndexedDB is logged and fails the saves after it",
              failed_copy_fails_saves)


def check_the_site(run, server, site, profiles, shots):
    """The page as a web app: weight, manifest, failures, offline starts, phones held upright."""
    run.check("the manifest names the game and icons that exist", lambda: manifest_is_whole(site))
    for query, pictures in (("lang=en&test", "pictures-hd"), ("lang=en&test&size=480x320", "pictures-sd")):
        page = Page(profiles / f"weight-{pictures}", shots)
        try:
            run.check(f"the first frame ({pictures}) needs at most {FIRST_FRAME_BYTES} bytes, "
                      "its own pictures and no sounds",
                      lambda page=page, query=query, pictures=pictures: first_frame_is_light(
                          run, page, query, pictures))
        finally:
            page.close()

    page = Page(profiles / "failing", shots)
    try:
        run.check("a file that fails to download shows the error, and Retry loads the game",
                  lambda: failed_download_retried(run, page, server))
    finally:
        page.close()
    page = Page(profiles / "offline", shots)
    try:
        run.check("after one visit the game starts with the network off",
                  lambda: starts_offline(run, page))
    finally:
        page.close()
    page = Page(profiles / "dense", shots, scale=2)
    try:
        run.check("on a screen of two pixels a point the canvas holds twice its shown size",
                  lambda: sharp_on_a_dense_screen(run, page))
        run.check("after the first frame the full font arrives and draws the labels", lambda: page.wait_for(
            "the full font", LOAD_SECONDS, lambda: page.hook("baccaratTest.fullFontInUse()")))
    finally:
        page.close()
    page = Page(profiles / "phone", shots, window=(390, 844))
    try:
        run.check("a phone held upright is asked to turn, and a tap plays on",
                  lambda: portrait_hint_passes(run, page))
    finally:
        page.close()


FIRST_FRAME_BYTES = 4_000_000


def first_frame_is_light(run, page, query, pictures):
    run.menu(page, query, pictures)
    fetched = page.driver.execute_script(
        "return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
        ".filter((entry) => entry.startTime < window.baccaratTest.firstFrameTime)"
        ".map((entry) => [entry.name, entry.encodedBodySize]);")
    total = sum(size for _, size in fetched)
    run.figures[f"bytes fetched before the first frame ({pictures})"] = total
    names = [name.rsplit("/", 1)[-1] for name, _ in fetched]
    if total > FIRST_FRAME_BYTES:
        fail(f"{total} bytes: {fetched}")
    if f"{pictures}.data" not in names or any(
            name.startswith(("sounds.", "pictures-")) and not name.startswith(pictures) for name in names):
        fail(f"fetched {names}")


def manifest_is_whole(site):
    manifest = json.loads((site / "manifest.webmanifest").read_text(encoding="utf-8"))
    if not manifest.get("name") or manifest.get("display") != "standalone":
        fail(f"the manifest says {manifest}")
    sizes = {icon["sizes"] for icon in manifest["icons"] if (site / icon["src"]).is_file()}
    if not {"192x192", "512x512"} <= sizes:
        fail(f"the manifest's icons that exist: {sorted(sizes)}")


def shown(page, element):
    return page.driver.execute_script(f"return !document.getElementById('{element}').hidden;")


def failed_download_retried(run, page, server):
    server.failing.add("/packages/core.data")
    try:
        page.open(f"{run.base}?lang=en&test")
        page.wait_for("the error screen", LOAD_SECONDS, lambda: shown(page, "failure"))
        page.driver.save_screenshot(str(page.shots / "failed-download.png"))
    finally:
        server.failing.discard("/packages/core.data")
    page.driver.find_element(By.ID, "retry").click()
    page.wait_for("the main menu after Retry", LOAD_SECONDS, lambda: menu_drawn(page, "retried"))


def starts_offline(run, page):
    run.menu(page, "lang=en&test", "first-visit")
    page.wait_for("the page's files kept", LOAD_SECONDS, lambda: page.driver.execute_async_script(
        "const done = arguments[0];"
        "navigator.serviceWorker.ready.then(() => caches.keys()).then((names) => done(names.length > 0 &&"
        " !!navigator.serviceWorker.controller), () => done(false));"))
    page.driver.execute_cdp_cmd("Network.enable", {})
    page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    page.driver.refresh()
    page.wait_for("the main menu offline", LOAD_SECONDS, lambda: menu_drawn(page, "offline"))


def sharp_on_a_dense_screen(run, page):
    page.open(f"{run.base}?lang=en&test")
    page.wait_for("the first frame", LOAD_SECONDS, lambda: page.hook("baccaratTest.firstFrameTime"))
    backing, shown = page.driver.execute_script(
        "const c = document.getElementById('canvas'); const r = c.getBoundingClientRect();"
        "return [[c.width, c.height], [r.width, r.height]];")
    if any(abs(b - 2 * s) > 2 for b, s in zip(backing, shown)):
        fail(f"the canvas holds {backing} pixels shown at {shown}")
    page.driver.save_screenshot(str(page.shots / "dense-screen.png"))


def portrait_hint_passes(run, page):
    page.open(f"{run.base}?lang=en&test")
    page.wait_for("the turn-your-phone hint", LOAD_SECONDS, lambda: shown(page, "portrait"))
    page.driver.save_screenshot(str(page.shots / "portrait-hint.png"))
    page.driver.find_element(By.ID, "portrait").click()
    if shown(page, "portrait"):
        fail("the hint stayed after a tap")
    page.wait_for("the game drawn letterboxed", LOAD_SECONDS,
                  lambda: page.hook("baccaratTest.firstFrameTime"))


if __name__ == "__main__":
    sys.exit(main())
