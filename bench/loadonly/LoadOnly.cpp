// bench/loadonly/LoadOnly.cpp: the floor of kivo-ide's start-up: a program that loads the package
// file given it, with its dependencies (dlopen), and exits.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kivo-bench-load-only PACKAGE\n");
    return 1;
  }
  if (!dlopen(argv[1], RTLD_NOW | RTLD_LOCAL)) {
    std::fprintf(stderr, "kivo-bench-load-only: %s\n", dlerror());
    return 2;
  }
  return 0;
}
