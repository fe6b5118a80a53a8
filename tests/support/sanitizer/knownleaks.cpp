// The leaks of other people's libraries, which LeakSanitizer is to pass over.

extern "C" const char* __lsan_default_suppressions()
{
    // Fontconfig keeps its configuration until the process ends, in a form that cannot be followed.
    // PostgreSQL's driver loses a small result object for each statement that the server cannot prepare.
    return "leak:libfontconfig\n"
           "leak:psqlodbc\n";
}
