// Fixture whose needed library cannot be found at load time.
extern "C" int korvane_fixture_dep_value();
extern "C" int korvane_fixture_needs_dep() { return korvane_fixture_dep_value() + 1; }
