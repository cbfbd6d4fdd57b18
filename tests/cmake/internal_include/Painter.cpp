// A game file drawing through the stage's own renderer: the stage's internals
// are on no game folder's include path, so this does not compile.
#include "stage/internal/Renderer.h"
