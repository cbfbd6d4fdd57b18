#!/usr/bin/env python3
"""Draws every picture of the game into assets/Resources/HD and SD."""

import os
import shutil

import cards
import chips
import desktop_icon
import gamedata
import levels
import portraits
import ranks
import roads
import round_buttons
import screens
import sheets
import table

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
ROOT = os.path.join(ASSETS, "Resources")


def main():
    config = gamedata.load()
    for res in ("HD", "SD"):  # stale pictures must not survive a regeneration
        shutil.rmtree(os.path.join(ROOT, res), ignore_errors=True)
    sheet_list = {
        "iphonePoker": cards.frames(),
        "rank": ranks.day_frames(),
        "table": table.frames(),
        "roads": roads.frames(),
        "match": levels.match_frames() + screens.match_title_frames(),
        "buttons": screens.button_frames(),
        "menu": screens.menu_frames(),
        "menu_zh": screens.menu_word_frames("zh"),
        "menu_en": screens.menu_word_frames("en"),
        "notices": screens.notice_frames(),
        "dialogs": screens.dialog_frames(),
        "popups": screens.popup_frames(),
        "help": screens.help_frames(),
        "result": screens.result_sheet_frames(),
        "round": round_buttons.frames(),
    }
    for name, frames in sheet_list.items():
        sheets.write_sheet(ROOT, name, frames)
    pictures = ([table.desktop()] + chips.frames(gamedata.chip_values(config))
                + portraits.frames(gamedata.portrait_ids(config)) + levels.achieve_pictures()
                + levels.badges(gamedata.achievement_pics(config)) + ranks.badges() + screens.pictures())
    for frame in pictures:
        sheets.write_picture(ROOT, frame)
    desktop_icon.write(os.path.join(ASSETS, "desktop", "icons"))
    desktop_icon.write_web(os.path.join(ASSETS, "web", "icons"))


if __name__ == "__main__":
    main()
