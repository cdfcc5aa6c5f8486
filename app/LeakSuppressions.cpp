// Built into sanitizer builds only. libdbus keeps the read buffer of a session-bus connection that
// Qt never closes; that is the system library's, not ours, and must not drown our own reports.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
