// The shared library TARVIK2026_DLL: the engine's routines, of which only the
// entry point _ITARVIK (run/EntryPoint.cpp) is exported.
#include "run/EntryPoint.h"
