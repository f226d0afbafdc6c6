// Under X11, SDL talks to the session bus to hold off the screen saver; libdbus keeps that
// connection's buffer until the process ends. Not ours to free, so the leak checker is told.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
