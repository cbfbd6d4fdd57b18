// A test file with a warning in it: the tests are built with warnings as
// errors, so this does not compile.
int planted() {
    int unused = 0;
    return 1;
}
