// The host's leaderboard, achievement and sign-in service: every call recorded.
package com.Vexmoor.baccarat;

import java.util.ArrayList;
import java.util.List;

public class jniOpenKit {
    public static final List<String> calls = new ArrayList<>();

    public static void showLeadboard() { calls.add("showLeadboard()"); }
    public static void showAchievement() { calls.add("showAchievement()"); }
    public static void authorizeQQ() { calls.add("authorizeQQ()"); }
    public static void login() { calls.add("login()"); }
    public static void submitScore(String id, long score) {
        calls.add("submitScore(" + id + "," + score + ")");
    }
    public static void reportAchivement(String id, boolean flag) {
        calls.add("reportAchivement(" + id + "," + flag + ")");
    }
}
