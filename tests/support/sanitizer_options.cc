// Under AddressSanitizer the tests also catch a view into a stack frame
// that has returned (a list built in one function and used after it).
// Without the sanitizer nothing calls this.
extern "C" const char* __asan_default_options() {
  return "detect_stack_use_after_return=1";
}
