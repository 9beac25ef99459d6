// Tiny library loaded by the loader tests.
extern "C" int korvane_fixture_answer() { return 42; }
