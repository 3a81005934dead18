// A shared library that is no audio module: it has no entry to look up.
extern "C" __attribute__((visibility("default"))) int hakobe_something_else() { return 0; }
