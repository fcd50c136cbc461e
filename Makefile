# Everyday commands: `make run` (the tour of the package in kivo-ide) and `make test` (every test:
# the plain build, then the sanitizer build with the brief fuzz runs). Also: `make fuzz` (long
# fuzz runs), `make bench` (benchmarks into docs/performance.md), `make package` (the Debian
# package, build/kivo-ide_VERSION_ARCH.deb).
.PHONY: all deps build build-sanitize run test test-plain test-sanitize fuzz bench package clean

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

all: build

deps:
	@tools/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

build-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize

run: build
	@build/bin/kivo-ide

test: test-plain test-sanitize

test-plain: build
	@ctest --preset default -j$(JOBS)

test-sanitize: build-sanitize
	@ctest --preset sanitize -j$(JOBS)

fuzz: build-sanitize
	@cmake -DKV_FUZZ_SECONDS=$(FUZZ_SECONDS) build-sanitize >/dev/null
	@ctest --test-dir build-sanitize -R '^fuzz_' -j$(JOBS) --output-on-failure -V | grep -E 'stat::|Test #'
	@cmake -DKV_FUZZ_SECONDS=30 build-sanitize >/dev/null

bench: build
	@build/bin/kivo-bench-count report build/binding-list-counts.txt
	@build/bin/kivo-bench docs/performance.md --benchmark_min_time=0.2
	@build/bin/kivo-bench-package docs/performance.md --append --benchmark_min_time=0.2
	@build/bin/kivo-bench-serve docs/performance.md --append

package: build
	@cmake --build --preset default --target package

clean:
	rm -rf build build-*
