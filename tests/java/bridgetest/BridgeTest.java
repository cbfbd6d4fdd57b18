// The Java bridge in a real JVM: the host classes record what the game calls,
// the native methods are called as the host calls them. Argument: the bundle
// root; the player's files go to a fresh temporary directory. Exits with 1
// when a check fails.
package bridgetest;

import com.Vexmoor.baccarat.jniInterface;
import com.Vexmoor.baccarat.jniOpenKit;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

public class BridgeTest {
    private static final List<String> failures = new ArrayList<>();
    private static final String FAILED = "分享失败！请检查网络连接";
    private static final String SIGNED = "今天的每日分享奖励已经领过了，明天再来吧！";
    private static final Pattern REWARD = Pattern.compile("祝贺！获得每日分享奖励 (?:\\+\\$([\\d,]+)|\\$0)！");
    private static final long DAY = 86400;

    public static void main(String[] args) throws IOException {
        System.loadLibrary("baccarat_jni");
        System.loadLibrary("baccarat_jni_probe");
        Path scratch = Files.createTempDirectory("baccarat-bridge");
        try {
            Probe.setUp(scratch.toString(), args[0]);
            runChecks();
        } finally {
            Files.walk(scratch).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
        if (failures.isEmpty()) {
            System.out.println("all bridge checks passed");
            return;
        }
        for (String failure : failures) System.out.println("FAILED: " + failure);
        System.exit(1);
    }

    private static void runChecks() {
        Probe.setClock(1_700_000_000L);

        translatesBothWays();
        shareOutcomesPayOncePerDay();
        sharePlatformsAndMessage();
        loadUserSwitchesSeatZero();
        setPackageNameLogs();
        callsIntoJavaWithTheirSignatures();
        missingJavaMethodsAreSkipped();
        exitAppRequestsTheEndOfTheLoop();
        localReferencesAreReleased();
    }

    private static void check(boolean condition, String what) {
        if (!condition) failures.add(what);
    }

    private static void checkEquals(Object expected, Object actual, String what) {
        check(expected.equals(actual), what + ": expected <" + expected + "> got <" + actual + ">");
    }

    private static void translatesBothWays() {
        Probe.setLanguage("zh");
        checkEquals(FAILED, jniInterface.TRANS(FAILED), "TRANS on a Chinese device");
        Probe.setLanguage("en");
        String english = jniInterface.TRANS(FAILED);
        check(!english.equals(FAILED) && isEnglish(english),
              "TRANS gives English text: " + english);
        checkEquals(Probe.translateNatively(FAILED), english, "TRANS as the game translates");
        checkEquals("Hello", jniInterface.TRANS("Hello"), "English text without entry");
        String awkward = "名字\u0000\uD83D\uDE00 é";
        checkEquals(awkward, jniInterface.TRANS(awkward), "NUL and a non-BMP character cross intact");
        Probe.setLanguage("zh");
    }

    private static boolean isEnglish(String text) {
        return text.chars().allMatch(c -> c < 0x2E80);
    }

    private static int rewardIn(String message) {
        Matcher m = REWARD.matcher(message);
        check(m.matches(), "reward message: " + message);
        if (!m.matches()) return -1;
        return m.group(1) == null ? 0 : Integer.parseInt(m.group(1).replace(",", ""));
    }

    private static void shareOutcomesPayOncePerDay() {
        Probe.setLanguage("zh");
        Probe.shareWindow();
        long before = Probe.money();
        int reward = rewardIn(jniInterface.shareCallback(true));
        check(reward >= 0 && reward < 10000 && reward % 100 == 0, "reward " + reward);
        checkEquals(before + reward, Probe.money(), "reward paid");
        checkEquals(1, Probe.shareCallbacks(), "call-back after a paid share");

        checkEquals(SIGNED, jniInterface.shareCallback(true), "second share of the day");
        checkEquals(before + reward, Probe.money(), "second share pays nothing");
        checkEquals(FAILED, jniInterface.shareCallback(false), "failed share");
        checkEquals(3, Probe.shareCallbacks(), "call-back in every case");

        Probe.advanceClock(DAY);
        checkEquals(FAILED, jniInterface.shareCallback(false), "failed share on a new day");
        long afterFailure = Probe.money();
        checkEquals(before + reward, afterFailure, "a failed share pays nothing");
        int second = rewardIn(jniInterface.shareCallback(true));
        checkEquals(afterFailure + second, Probe.money(), "a failed share keeps the day's reward");

        Probe.setLanguage("en");
        String english = jniInterface.shareCallback(false);
        check(!english.equals(FAILED), "failure message in English: " + english);
        Probe.advanceClock(DAY);
        long beforeEnglish = Probe.money();
        String paid = jniInterface.shareCallback(true);
        long paidEnglish = Probe.money() - beforeEnglish;
        String signedReward = String.format("+$%,d", paidEnglish);
        check(isEnglish(paid) && paid.contains(paidEnglish == 0 ? "$0" : signedReward),
              "reward message in English with the reward " + paidEnglish + ": " + paid);
        String again = jniInterface.shareCallback(true);
        check(isEnglish(again) && !again.equals(paid), "already signed in, in English: " + again);
        Probe.setLanguage("zh");

        int calls = Probe.shareCallbacks();
        Probe.dropShareTarget();
        checkEquals(SIGNED, jniInterface.shareCallback(true), "share after the target went away");
        checkEquals(calls, Probe.shareCallbacks(), "no call-back into a target that went away");
    }

    private static String lastCall(List<String> calls) {
        return calls.isEmpty() ? "" : calls.get(calls.size() - 1);
    }

    private static void sharePlatformsAndMessage() {
        Probe.setLanguage("zh");
        Probe.shareWindow();
        String call = lastCall(jniInterface.calls);
        check(call.endsWith(",TencentWeibo)"), "Chinese share platform: " + call);
        check(call.contains("第" + Probe.level() + "关") && call.contains("得到" + Probe.money() + "分"),
              "share message holds level and money: " + call);
        check(call.contains("下载地址：http"), "share message ends with the address: " + call);
        Probe.shareSina();
        check(lastCall(jniInterface.calls).endsWith(",SinaWeibo)"), "Sina platform");
        Probe.setLanguage("en");
        Probe.shareWindow();
        call = lastCall(jniInterface.calls);
        check(call.endsWith(",Facebook)"), "other share platform: " + call);
        check(call.contains(Long.toString(Probe.money())), "English message holds the money: " + call);
        check(call.contains("Download: http") && !call.contains("下载"), "English message: " + call);
        Probe.shareSina();
        check(lastCall(jniInterface.calls).endsWith(",SinaWeibo)"), "Sina platform in English");
        Probe.setLanguage("zh");
    }

    private static void loadUserSwitchesSeatZero() {
        String guest = Probe.guestId();
        checkEquals(guest, Probe.playerId(), "the guest plays before any sign-in");
        long guestMoney = Probe.money();
        int guestLevel = Probe.level();
        String name = "王小明\uD83C\uDC04";
        jniInterface.loadUser("qq:12345", name);
        checkEquals("qq:12345", Probe.playerId(), "signed-in identifier");
        checkEquals(name, Probe.playerName(), "display name intact");
        checkEquals(guestMoney, Probe.money(), "the guest's money moves to the new identity");
        checkEquals(guestLevel, Probe.level(), "the guest's level moves to the new identity");

        jniInterface.loadUser(guest, "");
        checkEquals(Probe.giftInit(), Probe.money(), "the guest starts afresh");
        jniInterface.loadUser("qq:12345", "");
        checkEquals(name, Probe.playerName(), "a known identifier keeps its stored name");
        checkEquals(guestMoney, Probe.money(), "a known identifier keeps its money");
    }

    private static void setPackageNameLogs() {
        Probe.captureLog();
        jniInterface.setPackageName("com.Vexmoor.baccarat");
        check(Arrays.asList(Probe.loggedLines()).contains("packageName: com.Vexmoor.baccarat"),
              "package name logged: " + Arrays.toString(Probe.loggedLines()));
    }

    private static void callsIntoJavaWithTheirSignatures() {
        jniOpenKit.calls.clear();
        Probe.leadboard();
        Probe.achievement();
        Probe.setLanguage("zh");
        Probe.userLogin();
        Probe.setLanguage("en");
        Probe.userLogin();
        Probe.submitScore("grp.baccarat.Scores.MaxScore", 5_000_000_000L);
        Probe.submitScore("grp.baccarat.Scores.MatchScore", -7_000_000_000L);
        Probe.reportAchivement("grp.baccarat.Achievement.Win9", true);
        Probe.reportAchivement("grp.baccarat.Achievement.WinTie", false);
        Probe.saveAchievementThroughGameCenter("grp.baccarat.Achievement.FirstWin", false);
        Probe.setLanguage("zh");
        checkEquals(Arrays.asList(
                        "showLeadboard()", "showAchievement()", "authorizeQQ()", "login()",
                        "submitScore(grp.baccarat.Scores.MaxScore,5000000000)",
                        "submitScore(grp.baccarat.Scores.MatchScore,-7000000000)",
                        "reportAchivement(grp.baccarat.Achievement.Win9,true)",
                        "reportAchivement(grp.baccarat.Achievement.WinTie,false)",
                        "reportAchivement(grp.baccarat.Achievement.FirstWin,false)"),
                    jniOpenKit.calls, "calls into the host");
    }

    private static void missingJavaMethodsAreSkipped() {
        jniOpenKit.calls.clear();
        int shares = jniInterface.calls.size();
        Probe.captureLog();
        Probe.callMissing();
        check(jniOpenKit.calls.isEmpty() && jniInterface.calls.size() == shares,
              "nothing called for missing methods");
        long notFound = Arrays.stream(Probe.loggedLines()).filter(l -> l.contains("not found")).count();
        checkEquals(3L, notFound, "each skipped call logged");
    }

    // Run with -Xcheck:jni, which reports local references beyond a native frame's capacity.
    private static void localReferencesAreReleased() {
        jniOpenKit.calls.clear();
        Probe.submitScoreRepeatedly("grp.baccarat.Scores.MaxScore", 5000);
        checkEquals(5000, jniOpenKit.calls.size(), "every repeated call made");
        checkEquals("submitScore(grp.baccarat.Scores.MaxScore,4999)", lastCall(jniOpenKit.calls),
                    "last repeated call");
    }

    private static void exitAppRequestsTheEndOfTheLoop() {
        Probe.countExitRequests();
        jniInterface.exitApp();
        checkEquals(1, Probe.exitRequests(), "exitApp asks the stage to end the loop");
    }
}
