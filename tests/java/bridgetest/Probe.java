// Native hooks of the test library: sets the game up in a scratch directory,
// reads its state, and makes the game call into the host.
package bridgetest;

public class Probe {
    public static native void setUp(String writableDir, String bundleRoot);
    public static native void setLanguage(String code);
    public static native void setClock(long seconds);
    public static native void advanceClock(long seconds);

    public static native long money();
    public static native int level();
    public static native String playerId();
    public static native String playerName();
    public static native String guestId();
    public static native long giftInit();
    public static native String translateNatively(String text);

    public static native void shareWindow();
    public static native void shareSina();
    public static native void dropShareTarget();
    public static native int shareCallbacks();

    public static native void leadboard();
    public static native void achievement();
    public static native void userLogin();
    public static native void submitScore(String id, long score);
    public static native void reportAchivement(String id, boolean flag);
    public static native void submitScoreRepeatedly(String id, int times);
    public static native void saveAchievementThroughGameCenter(String id, boolean flag);
    public static native void callMissing();

    public static native void captureLog();
    public static native String[] loggedLines();
    public static native void countExitRequests();
    public static native int exitRequests();
}
