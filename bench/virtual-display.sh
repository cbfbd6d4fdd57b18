# Sourced by the window benchmarks: open_virtual_display NAME :N starts Xvfb
# on display :N (1280x720, Mesa's OpenGL in software), exports DISPLAY with
# no vsync and no sound device, and sets $xvfb to its process for the
# caller's clean-up. NAME is the caller's, for the message when Xvfb is missing.
open_virtual_display() {
    command -v Xvfb > /dev/null || { echo "$1: needs Xvfb (Debian's xvfb)" >&2; exit 1; }
    Xvfb "$2" -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    sleep 1
    export DISPLAY="$2" SDL_RENDER_VSYNC=0 SDL_AUDIODRIVER=dummy
}
