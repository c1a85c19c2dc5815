// Linked into the test programs of the ThreadSanitizer build. The prebuilt TBB
// library is not instrumented: what it frees and compares of its own memory through
// the sanitizer's interceptors carries none of its synchronisation, so reports that
// stem from calls made inside it are left out.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libtbb.so\n";
}
