// The host's sharing class as the game sees it: shareContent records every
// call; the native methods are the game's.
package com.Vexmoor.baccarat;

import java.util.ArrayList;
import java.util.List;

public class jniInterface {
    public static final List<String> calls = new ArrayList<>();

    public static void shareContent(String message, String platform) {
        calls.add("shareContent(" + message + "," + platform + ")");
    }

    public static native String TRANS(String text);
    public static native String shareCallback(boolean success);
    public static native void loadUser(String id, String name);
    public static native void setPackageName(String name);
    public static native void exitApp();
}
