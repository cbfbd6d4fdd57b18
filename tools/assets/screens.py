"""Menus, pop-ups and dialogs, in sheets by the screens that show them, so a
screen decodes little more than it shows: "buttons.plist" (the round icon
buttons of the menu and the table), "menu.plist" (the gold line round the main menu
and the match selection), "menu_zh.plist" and "menu_en.plist" (the main menu's worded
pictures, one sheet a language), "notices.plist" (the pop-up messages,
which the start-up checks), "dialogs.plist" (questions, the loading bar), "popups.plist" (settings, score table, achievements, the help
frame), "help.plist" (the help pages) and "result.plist" (a match's result);
and the full-screen backgrounds."""

from math import cos, radians, sin

import buttons
import cards
import svgkit
from sheets import Frame

ICON_BUTTONS = ["home", "setup", "help", "honor", "scores", "tools", "close", "share"]
DIALOG_BUTTONS = [("btnOk", "确定", "OK", "green"), ("btnCancel", "取消", "CANCEL", "red")]
RESULT_BUTTONS = [("btnContinue", "继续", "CONTINUE", "green"), ("btnReturn", "返回", "MENU", "red"),
                  ("btnShareWindow", "分享", "SHARE", "gold"), ("btnShareSina", "微博", "WEIBO", "gold")]
HELP_TABS = [("btnHelpIntro", "介绍", "INTRO"), ("btnHelpRules", "规则", "RULES"), ("btnHelpOper", "操作", "CONTROLS")]
POPUP_TITLES = [("titleSetup", "设置", "SETTINGS"), ("titleScores", "记分表", "SCORES"),
                ("titleAchieve", "成就", "ACHIEVEMENTS"), ("titleHelp", "帮助", "HELP")]
MATCH_TITLE = ("titleChooseMatch", "选择赛场", "CHOOSE A TABLE")
LOADING_TITLE = ("titleLoading", "正在进入赌桌…", "ENTERING THE TABLE…")
BANNERS = [("resultWin", "胜利", "VICTORY"), ("resultAllClear", "全部通关", "ALL CLEAR"), ("resultLose", "失败", "DEFEAT")]
MENU_BUTTONS = [("btnStart", "开始游戏", "PLAY", "play"), ("btnChooseMatch", "选择赛场", "TABLES", "chip"),
                ("btnLeaderboard", "排行榜", "LEADERBOARD", "leaderboard"),
                ("btnAchievement", "成就榜", "ACHIEVEMENTS", "achievement"), ("btnLogin", "登录", "SIGN IN", "login")]
# The gold line round the main menu and the match selection, in points: size of a corner piece
# (mainInterface.ccbi and chooseMatch.ccbi start the bars this far from the corners), the line's
# distance from the screen edge, its width, and the length of a bar (half of a 568-point
# screen's, and some more to overlap).
MENU_FRAME_CORNER, MENU_FRAME_INSET, MENU_FRAME_LINE, MENU_FRAME_BAR = 18, 5, 3, 270


def plain(name, w, h, fill="url(#dark)", r=10, border=3):
    return Frame(name, w, h, svgkit.panel(w, h, fill, r, border))


def festive_panel():
    w, h = 300, 96
    corners = "".join(svgkit.star(x, y, 7, "url(#gold)") for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)))
    return Frame("infoPanelGreat.png", w, h, svgkit.panel(w, h, "url(#red)", 14, 4) + corners
                 + svgkit.rounded(26, 10, w - 52, h - 20, 8, "none", svgkit.GOLD_LIGHT, 0.6, 'opacity="0.6"'))


def check_box(checked):
    s = 30
    body = svgkit.rounded(2, 2, s - 4, s - 4, 6, "url(#dark)", "url(#gold)", 2)
    if checked:
        body += f'<path d="M8,15 L13,21 L23,8" fill="none" stroke="{svgkit.GOLD_LIGHT}" stroke-width="3.4" stroke-linecap="round" stroke-linejoin="round"/>'
    return Frame("checkBoxChecked.png" if checked else "checkBoxUnchecked.png", s, s, body)


def slider_frames():
    w, h = 180, 14
    return [Frame("sliderBack.png", w, h, svgkit.rounded(1, 2, w - 2, h - 4, 5, "#000000a0", svgkit.GOLD_DARK, 1)),
            Frame("sliderFill.png", w, h, svgkit.rounded(1, 2, w - 2, h - 4, 5, "url(#goldFlat)")),
            Frame("sliderKnob.png", 26, 26, '<circle cx="13" cy="13.8" r="11.5" fill="#000" opacity="0.4"/>'
                  '<circle cx="13" cy="13" r="11" fill="url(#red)" stroke="url(#gold)" stroke-width="2.2"/>'
                  '<ellipse cx="13" cy="9" rx="7" ry="4" fill="url(#shine)"/>')]


def setting_icons():
    return [Frame(f"icon{k.capitalize()}.png", 24, 24, buttons.icon(k, 2, 2, 20)) for k in ("music", "sound", "voice")]


def table_rows():
    w, h = 420, 22
    return [Frame("tableRow.png", w, h, f'<rect width="{w}" height="{h}" fill="#ffffff" opacity="0.10"/>'
                  f'<line x1="0" y1="{h - 0.5}" x2="{w}" y2="{h - 0.5}" stroke="{svgkit.GOLD_DARK}" stroke-width="1"/>'),
            Frame("tableRowHighlight.png", w, h, svgkit.rounded(0.5, 0.5, w - 1, h - 1, 3, svgkit.GOLD,
                                                                svgkit.GOLD_LIGHT, 1, 'fill-opacity="0.35"')),
            Frame("tableHeader.png", w, 24, svgkit.rounded(0, 0, w, 24, 4, "url(#red)", "url(#gold)", 1))]


def achieve_empty():
    return Frame("achieveEmpty.png", 48, 48, '<circle cx="24" cy="24" r="20" fill="#2a2a2a" stroke="#6d6d6d" stroke-width="3"/>'
                 '<circle cx="24" cy="24" r="16.5" fill="none" stroke="#555" stroke-width="0.6" stroke-dasharray="1.5 1.5"/>'
                 + svgkit.text(24, 24, "?", 22, "#6d6d6d", weight="bold"))


def result_frames():
    stars = [Frame(name, 44, 44, svgkit.star(22, 23, 20, fill, line, 1.5))
             for name, fill, line in (("starLit.png", "url(#gold)", svgkit.GOLD_DARK), ("starUnlit.png", "#3b3b3b", "#808080"))]
    banner = lambda name, zh, en: [
        Frame(f"{name}_{lang}.png", 240, 52,
              f'<path d="M2,14 L30,14 L22,30 L30,46 L2,46 L10,30Z M238,14 L210,14 L218,30 L210,46 L238,46 L230,30Z" '
              f'fill="{svgkit.RED_DARK}"/>' + svgkit.rounded(22, 4, 196, 42, 8, "url(#red)", "url(#gold)", 2.5)
              + svgkit.text(120, 25, s, svgkit.fitted_size(s, 26, 170), svgkit.GOLD_LIGHT, stroke=svgkit.RED_DARK,
                            stroke_width=2.5, weight="bold")) for lang, s in (("zh", zh), ("en", en))]
    return stars + [f for b in BANNERS for f in banner(*b)] + [plain("resultPanel.png", 320, 236, r=14, border=4)]


def progress_frames():
    return [Frame("progressBack.png", 304, 20, svgkit.rounded(1, 1, 302, 18, 9, "#000000b0", "url(#gold)", 2)),
            Frame("progressSolid.png", 296, 12, svgkit.rounded(0, 0, 296, 12, 6, "url(#goldFlat)")
                  + svgkit.rounded(3, 1.5, 290, 4, 2, "#ffffff", extra='opacity="0.4"'))]


def help_page():
    w, h = 400, 220
    return Frame("helpPage.png", w, h, svgkit.rounded(1, 1, w - 2, h - 2, 8, svgkit.CREAM, svgkit.GOLD_DARK, 1.5)
                 + svgkit.rounded(6, 6, w - 12, h - 12, 5, "none", svgkit.GOLD, 0.6))


def title_frames(name, zh, en):
    return buttons.word_plate(name, zh, en, 220, 36, 24)


def dialog_buttons(names):
    return [f for name, zh, en, style in names for f in buttons.word_button(name, zh, en, 100, 36, style)]


def button_frames():
    return [buttons.icon_button(k) for k in ICON_BUTTONS]


def dialog_frames():
    return (dialog_buttons(DIALOG_BUTTONS) + title_frames(*LOADING_TITLE) + progress_frames()
            + [plain("dialogPanel.png", 300, 180, r=12, border=3.5)])


def notice_frames():
    return [plain("infoPanel.png", 280, 72), festive_panel()]


def popup_frames():
    out = [f for name, zh, en in HELP_TABS for f in buttons.word_button(name, zh, en, 96, 30, "gold", 15)]
    out += [f for t in POPUP_TITLES for f in title_frames(*t)] + [plain("popupPanel.png", 450, 290, r=14, border=4)]
    out += [check_box(True), check_box(False)] + slider_frames() + setting_icons() + table_rows() + [achieve_empty()]
    return out + [text_field()]


def help_frames():
    return [help_page()]


def result_sheet_frames():
    return dialog_buttons(RESULT_BUTTONS) + result_frames()


def text_field():
    """The box a name is typed into."""
    w, h = 220, 30
    return Frame("textField.png", w, h, svgkit.rounded(1, 1, w - 2, h - 2, 6, svgkit.CREAM, "url(#gold)", 2))


def sign_in_hint():
    """The hint under the share button: its arrow points up at it."""
    w, h = 170, 42
    return [Frame(f"signInHint_{lang}.png", w, h,
                  f'<path d="M6,10 L14,10 L22,1 L30,10 L{w - 6},10 Q{w - 2},10 {w - 2},14 L{w - 2},{h - 6} '
                  f'Q{w - 2},{h - 2} {w - 6},{h - 2} L6,{h - 2} Q2,{h - 2} 2,{h - 6} L2,14 Q2,10 6,10Z" '
                  f'fill="{svgkit.CREAM}" stroke="url(#gold)" stroke-width="2"/>'
                  + svgkit.text(w / 2, (h + 10) / 2, s, svgkit.fitted_size(s, 15, w - 16), svgkit.RED, weight="bold"))
            for lang, s in (("zh", "每日首次分享有奖励！"), ("en", "Share today for a bonus!"))]


def logo():
    w, h = 280, 86
    ornament = (svgkit.star(24, 43, 10, "url(#gold)") + svgkit.star(w - 24, 43, 10, "url(#gold)")
                + '<path d="M44,76 Q140,88 236,76" fill="none" stroke="url(#gold)" stroke-width="2"/>')
    title = lambda y, s, size: svgkit.text(w / 2, y, s, svgkit.fitted_size(s, size, 200), "url(#gold)",
                                           stroke=svgkit.RED_DARK, stroke_width=3, weight="bold",
                                           extra='letter-spacing="2"')
    return [Frame("gameLogo_zh.png", w, h, ornament + title(42, "银月牌局", 46)),
            Frame("gameLogo_en.png", w, h, ornament + title(18, "SILVER MOON", 22) + title(50, "CARDS", 40))]


def menu_frames():
    """The pieces of the gold line, which the main menu and the match selection both show."""
    return menu_frame()


def menu_word_frames(lang):
    """The main menu's pictures with words in one language ("zh" or "en"): a device decodes
    only its own language's sheet, and only what the menu's first screen shows."""
    out = [f for name, zh, en, glyph in MENU_BUTTONS
           for f in buttons.word_button(name, zh, en, 168, 42, "red", 20, glyph)]
    return [f for f in out + sign_in_hint() + logo() if f.name.endswith(f"_{lang}.png")]


def match_title_frames():
    return title_frames(*MATCH_TITLE)


def fan_of_cards(cx, cy):
    """Five cards fanned out, drawn with the card sheet's own faces."""
    out = []
    for i, (cat, val) in enumerate(((0, 1), (1, 13), (3, 12), (2, 11), (1, 10))):
        face = cards.face(cat, val).body
        out.append(f'<g transform="rotate({-30 + i * 15} {cx} {cy + 60}) translate({cx - 24} {cy - 33})">{face}</g>')
    return "".join(out)


def chip_stack(cx, cy, colour, n):
    return "".join(f'<ellipse cx="{cx}" cy="{cy - i * 4}" rx="16" ry="6" fill="{colour}" stroke="{svgkit.CREAM}" '
                   f'stroke-width="1.2" stroke-dasharray="4 3"/>' for i in range(n))


def rays(cx, cy, colour):
    return "".join(f'<path d="M{cx},{cy} L{cx + 700 * cos(radians(a)):.1f},{cy + 700 * sin(radians(a)):.1f} '
                   f'L{cx + 700 * cos(radians(a + 6)):.1f},{cy + 700 * sin(radians(a + 6)):.1f}Z" fill="{colour}" '
                   f'opacity="0.06"/>' for a in range(0, 360, 15))


def gilt(kind, attrs, start=0.0):
    """A gradient across the gold line round the screen, light in the middle, from `start` to
    the end of the gradient. Returns its id and its definition."""
    grad, rim = svgkit.uid("gilt"), "#b8902e"
    return grad, (f'<defs><{kind} id="{grad}" {attrs}><stop offset="{start:.3f}" stop-color="{rim}"/>'
                  f'<stop offset="{(start + 1) / 2:.3f}" stop-color="{svgkit.GOLD_LIGHT}"/>'
                  f'<stop offset="1" stop-color="{rim}"/></{kind}></defs>')


def menu_frame():
    """The gold line round the main menu and the match selection, in pieces laid out from the
    screen's corners and edges so that it is whole on every screen width: four rounded corners,
    the left and right sides (two of each, from the middle of the edge to the corners: halves
    pack into a smaller sheet), and the top and bottom bars (two of each, one from each corner,
    meet in the middle)."""
    c, inset, line = MENU_FRAME_CORNER, MENU_FRAME_INSET, MENU_FRAME_LINE
    outer, inner = c - inset, c - inset - line

    def corner(name, turn):
        grad, defs = gilt("radialGradient", f'gradientUnits="userSpaceOnUse" cx="{c}" cy="{c}" r="{outer}"', inner / outer)
        return Frame(f"mainFrame{name}.png", c, c, f'<g transform="{turn}">{defs}<path d="M{inset},{c} '
                     f'A{outer},{outer} 0 0 1 {c},{inset} L{c},{inset + line} A{inner},{inner} 0 0 0 {inset + line},{c}Z" '
                     f'fill="url(#{grad})"/></g>')

    def straight(name, w, h, x, y, vertical):
        grad, defs = gilt("linearGradient", 'x1="0" y1="0" x2="1" y2="0"' if vertical else 'x1="0" y1="0" x2="0" y2="1"')
        lw, lh = (line, h) if vertical else (w, line)
        return Frame(f"mainFrame{name}.png", w, h, f'{defs}<rect x="{x}" y="{y}" width="{lw}" height="{lh}" fill="url(#{grad})"/>')

    side, bar, edge = (320 - 2 * c) // 2, MENU_FRAME_BAR, inset + line
    return [corner("TopLeft", ""), corner("TopRight", f"matrix(-1 0 0 1 {c} 0)"),
            corner("BottomLeft", f"matrix(1 0 0 -1 0 {c})"), corner("BottomRight", f"matrix(-1 0 0 -1 {c} {c})"),
            straight("Left", edge, side, inset, 0, True), straight("Right", edge, side, 0, 0, True),
            straight("Top", bar, edge, 0, inset, False), straight("Bottom", bar, edge, 0, 0, False)]


def main_background():
    """Without a gold line: the menu sheet's frame pieces draw it over the picture."""
    w, h = 568, 320
    grad = svgkit.uid("velvet")
    body = (f'<defs><radialGradient id="{grad}" cx="0.5" cy="0.4" r="0.8"><stop offset="0" stop-color="#8c1a2c"/>'
            f'<stop offset="1" stop-color="#2a0308"/></radialGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#{grad})"/>' + rays(284, 120, svgkit.GOLD_LIGHT)
            + f'<path d="M0,{h - 70} Q284,{h - 110} {w},{h - 70} L{w},{h} L0,{h}Z" fill="url(#felt)"/>'
            + f'<path d="M0,{h - 70} Q284,{h - 110} {w},{h - 70}" fill="none" stroke="url(#gold)" stroke-width="3"/>'
            + fan_of_cards(124, 230) + chip_stack(466, 290, svgkit.RED, 6) + chip_stack(496, 296, "#202020", 4)
            + chip_stack(438, 300, svgkit.BLUE, 3))
    return Frame("mainBackground.png", w, h, body)


def match_background():
    """Without a gold line: the menu sheet's frame pieces draw it over the picture."""
    w, h = 568, 320
    diamonds = "".join(f'<path d="M{x},{y - 12} L{x + 8},{y} L{x},{y + 12} L{x - 8},{y}Z" fill="none" '
                       f'stroke="{svgkit.GOLD}" stroke-width="0.5" opacity="0.18"/>'
                       for x in range(0, w + 16, 16) for y in range(0, h + 24, 24))
    body = (f'<rect width="{w}" height="{h}" fill="url(#felt)"/>' + diamonds
            + f'<rect x="0" y="0" width="{w}" height="44" fill="#00000080"/>'
            + f'<line x1="0" y1="44" x2="{w}" y2="44" stroke="url(#gold)" stroke-width="2"/>')
    return Frame("chooseMatchBackground.png", w, h, body)


def sparkle():
    grad = svgkit.uid("spark")
    return Frame("sparkle.png", 32, 32,
                 f'<defs><radialGradient id="{grad}"><stop offset="0" stop-color="#ffffff"/>'
                 f'<stop offset="0.35" stop-color="{svgkit.GOLD_LIGHT}" stop-opacity="0.8"/>'
                 f'<stop offset="1" stop-color="{svgkit.GOLD}" stop-opacity="0"/></radialGradient></defs>'
                 f'<circle cx="16" cy="16" r="16" fill="url(#{grad})"/>'
                 f'<path d="M16,1 L17.5,14.5 L31,16 L17.5,17.5 L16,31 L14.5,17.5 L1,16 L14.5,14.5Z" fill="#ffffff" opacity="0.9"/>')


def pictures():
    return [main_background(), match_background(), sparkle()]
