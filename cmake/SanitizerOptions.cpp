// What every program of ours built with the address sanitizer starts with; ASAN_OPTIONS is read after it and wins.
//
// The sanitizer follows each thread's dynamic TLS blocks through its own __tls_get_addr, and guesses where a block
// begins from the memory before it. Once the software GL driver has loaded its libraries, that guess can go wrong on a
// busy machine and give the main thread a block from a few kilobytes above address zero; the leak check at exit reads
// it, its tracer dies of the fault ("Tracer caught signal 11") and a run whose tests all passed fails. Without that
// hook the blocks are still found, as allocations reachable from each thread's own table of them.
#include <sanitizer/asan_interface.h>

extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
