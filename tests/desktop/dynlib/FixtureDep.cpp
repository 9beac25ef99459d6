// A library that another fixture needs; it is kept out of every search path.
extern "C" int korvane_fixture_dep_value() { return 7; }
