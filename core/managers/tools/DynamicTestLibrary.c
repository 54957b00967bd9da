/* A small shared object the dynamic-library tests load, resolve and unload. */
int vyr_test_library_value(void) { return VYR_TEST_LIBRARY_VALUE; }
