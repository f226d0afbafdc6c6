// With a window, SDL talks to the session bus to hold off the screen saver; libdbus keeps that
// connection's buffer until the process ends. Not ours to free, so the leak checker is told.
// Linked (as brindor_leak_suppressions) into every program that opens a window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
